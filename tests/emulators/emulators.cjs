// Run by ./start. The emulators' own command line wants a newer Java and a download for Storage's rules, so
// they are started from their classes, and Storage asks only for a token.
const { spawn } = require("child_process");
const { once } = require("events");
const net = require("net");

const [tools, firestoreJar, firestoreRules] = process.argv.slice(2);
const emulator = (name) => require(`${tools}/lib/emulator/${name}`);
const host = "127.0.0.1";
const projectId = "demo-pavira";

async function freePorts(count) {
    const servers = Array.from({ length: count }, () => net.createServer().listen(0, host));
    await Promise.all(servers.map((server) => once(server, "listening")));
    const ports = servers.map((server) => server.address().port);
    await Promise.all(servers.map((server) => once(server.close(), "close")));
    return ports;
}

function startFirestore(port) {
    const main = "com.google.cloud.datastore.emulator.firestore.CloudFirestore";
    const options = ["--host", host, "--port", port, "--rules", firestoreRules];
    // setpriv ends it with this process, however that ends.
    spawn("setpriv", ["--pdeathsig", "KILL", "java", "-cp", firestoreJar, main, ...options], { stdio: "ignore" })
        .on("exit", () => {
            console.error("The Firestore emulator has stopped");
            process.exit(1);
        });
}

function storageEmulator(port) {
    const storage = new (emulator("storage").StorageEmulator)({ projectId, host, port, rules: {} });
    const idle = { start() {}, stop() {} };
    const verify = ({ token }) => ({ permitted: Boolean(token), issues: { exist: () => false } });
    storage._rulesRuntime = idle;
    storage._rulesManager = { ...idle, getRuleset: () => ({ verify }) };
    return storage;
}

async function main() {
    process.stdin.on("end", () => process.exit()).resume();
    const [firestore, auth, storage] = await freePorts(3);
    startFirestore(firestore);

    const { EmulatorRegistry } = emulator("registry");
    await EmulatorRegistry.start(new (emulator("auth").AuthEmulator)({ projectId, host, port: auth }));
    await EmulatorRegistry.start(storageEmulator(storage));
    await emulator("portUtils").waitForPortUsed(firestore, host);
    console.log(JSON.stringify({ firestore, auth, storage }));
}

main();

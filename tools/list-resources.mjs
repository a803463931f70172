// Writes <staging>/pavira.qrc: everything under resources/, the fonts, and the pictures that
// resources/icons.txt names, which it first extracts from the emoji set.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = fileURLToPath(new URL("..", import.meta.url));
const staging = process.argv[2];
const packages = path.join(root, "node_modules");
const entries = new Map([
    ["fonts/Fredoka-Medium.ttf", `${packages}/@expo-google-fonts/fredoka/500Medium/Fredoka_500Medium.ttf`],
    ["fonts/Fredoka-SemiBold.ttf", `${packages}/@expo-google-fonts/fredoka/600SemiBold/Fredoka_600SemiBold.ttf`],
    ["fonts/SuezOne-Regular.ttf", `${packages}/@expo-google-fonts/suez-one/400Regular/SuezOne_400Regular.ttf`],
]);

function addFolder(folder) {
    for (const entry of fs.readdirSync(path.join(root, "resources", folder), { withFileTypes: true })) {
        const name = path.join(folder, entry.name);
        if (entry.isDirectory())
            addFolder(name);
        else
            entries.set(name, path.join(root, "resources", name));
    }
}

function addIcons() {
    const { icons } = JSON.parse(fs.readFileSync(`${packages}/@iconify-json/fluent-emoji-flat/icons.json`));
    for (const name of fs.readFileSync(path.join(root, "resources/icons.txt"), "utf8").match(/\S+/g)) {
        if (!icons[name])
            throw new Error(`resources/icons.txt: the emoji set has no picture named "${name}"`);
        const file = path.join(staging, `${name}.svg`);
        fs.writeFileSync(file, `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">${icons[name].body}</svg>`);
        entries.set(`img/icons/${name}.svg`, file);
    }
}

fs.mkdirSync(staging, { recursive: true });
addFolder("");
addIcons();
const files = [...entries].map(([alias, file]) => `<file alias="${alias}">${file}</file>`);
fs.writeFileSync(path.join(staging, "pavira.qrc"), `<RCC><qresource>\n${files.join("\n")}\n</qresource></RCC>\n`);

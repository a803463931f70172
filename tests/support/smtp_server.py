"""The other end of SmtpServer.h: prints its account, then each mail it takes, as lines of JSON."""
import asyncio
import base64
import email
import email.policy
import json
import logging
import ssl
import subprocess
import sys
import tempfile
import warnings

from aiosmtpd.smtp import SMTP, AuthResult

LOGIN, PASSWORD = "app@pavira.example", "the mail password"


def report(**fields):
    print(json.dumps(fields), flush=True)


def authenticate(_server, _session, _envelope, _mechanism, given):
    return AuthResult(success=given == (LOGIN.encode(), PASSWORD.encode()), handled=False)


class Inbox:
    async def handle_DATA(self, _server, _session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        attachments = [
            {"name": part.get_filename(), "type": part.get_content_type(),
             "base64": base64.b64encode(part.get_payload(decode=True)).decode()}
            for part in mail.iter_attachments()
        ]
        report(recipients=envelope.rcpt_tos, headers=[name for part in mail.walk() for name in part.keys()],
               subject=mail["subject"], body=mail.get_body().get_content(), attachments=attachments)
        return "250 OK"


async def serve(secure):
    certificate, key = (f"{tempfile.gettempdir()}/{name}.pem" for name in ("certificate", "key"))
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=localhost",
                    "-addext", "subjectAltName=DNS:localhost", "-keyout", key, "-out", certificate],
                   check=True, capture_output=True)
    tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    tls.load_cert_chain(certificate, key)

    # The plain server would take a login in the clear: it is for the client to refuse.
    def session():
        return SMTP(Inbox(), hostname="localhost", tls_context=tls if secure else None, require_starttls=secure,
                    authenticator=authenticate, auth_required=True, auth_require_tls=secure)

    server = await asyncio.get_running_loop().create_server(session, "127.0.0.1", 0)
    report(port=server.sockets[0].getsockname()[1], login=LOGIN, password=PASSWORD, certificate=certificate)
    await asyncio.to_thread(sys.stdin.read)


logging.disable()
warnings.simplefilter("ignore")
asyncio.run(serve(secure=sys.argv[1] == "starttls"))

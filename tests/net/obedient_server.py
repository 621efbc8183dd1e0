"""A game server that does what each request's function name says, and prints what happens to it.

usage: obedient_server.py [CERTIFICATE KEY]
"""

import asyncio
import contextlib
import http
import pathlib
import socket
import ssl
import sys

import websockets

sys.path.insert(0, str(pathlib.Path(__file__).parents[2] / "sample/server"))
import frames
import game_server


class Client(websockets.WebSocketServerProtocol):
    async def process_request(self, path, headers):
        if path == "/stall":
            print("stalling", flush=True)
            await asyncio.Future()
        if path == "/forbidden":
            return http.HTTPStatus.FORBIDDEN, {}, b""

    async def pong(self, data=b""):
        print("pinged", flush=True)
        await super().pong(data)


async def obey(client, frame):
    request = frames.read_request(frame)
    match request.function:
        case "echo":
            await client.send(frames.reply(request.id, request.payload))
        case "answer":
            request_id, payload = request.payload.split(b" ", 1)
            await client.send(frames.reply(int(request_id), payload))
        case "hex":
            await client.send(frames.reply(request.id, frame.hex().encode()))
        case "context":
            await client.send(frames.reply(request.id, repr(request.context).encode()))
        case "measure":
            print("measured", len(request.payload), flush=True)
        case "print":
            print(request.payload.decode(), flush=True)
        case "binary":
            await client.send(bytes.fromhex(request.payload.decode()))
        case "file":
            await client.send(pathlib.Path(request.payload.decode()).read_bytes())
        case "text":
            await client.send(request.payload.decode())
        case "wire":
            client.transport.write(bytes.fromhex(request.payload.decode()))
        case "lie":
            client.transport.write(bytes.fromhex(request.payload.decode()))
            client.transport.pause_reading()
            print("lied", flush=True)
        case "flood":
            count, size = map(int, request.payload.split())
            for i in range(count):
                await client.send(frames.push("flood", b"%08d" % i + b"x" * (size - 8)))
            print("flooded", flush=True)
        case "repeat":
            count, message = request.payload.split()
            for _ in range(int(count)):
                await client.send(bytes.fromhex(message.decode()))
        case "close":
            await client.close(4000, "bye")
        case "drop":
            client.transport.abort()
        case "sip":
            asyncio.get_running_loop().create_task(sip(client))
        case "deafen":
            client.transport.pause_reading()
            print("deaf", flush=True)


async def sip(client):
    """Reads a little every 50 ms, for as long as the connection lasts, into a buffer that holds little: a
    message of a few MiB takes seconds, and costs the server little work, which an emulated one needs."""
    client.transport.get_extra_info("socket").setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 64 << 10)
    while not client.closed:
        client.transport.pause_reading()
        await asyncio.sleep(0.05)
        client.transport.resume_reading()
        await asyncio.sleep(0.001)


async def talk(client):
    if client.path == "/dropped":
        client.transport.abort()
        return
    print("opened", client.path, flush=True)
    with contextlib.suppress(websockets.ConnectionClosed):
        if client.path == "/greet":
            await client.send(frames.push("greeting", b"{}"))
            print("greeted", flush=True)
        async for frame in client:
            if client.path == "/raw":
                print("got", repr(frame), flush=True)
            else:
                await obey(client, frame)
    await client.wait_closed()
    print("closed", client.path, client.close_code, flush=True)


tls = None
if len(sys.argv) > 1:
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(*sys.argv[1:])
asyncio.run(game_server.serve(talk, 0, create_protocol=Client, ssl=tls, max_size=None, ping_interval=None))

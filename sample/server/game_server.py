#!/usr/bin/python3
"""The sample's game server. It answers Lobby.login and Lobby.wish, and follows each reply with a push."""

import argparse
import asyncio
import contextlib
import json

import websockets

import frames


def as_json(value):
    return json.dumps(value, ensure_ascii=False).encode()


def login(name):
    return {"name": name, "coins": 100}, f"Welcome, {name}!"


def wish(upon):
    return {"granted": True, "coins": 25}, f"Somebody has wished upon {upon}."


FUNCTIONS = {("Lobby", "login"): login, ("Lobby", "wish"): wish}


async def answer(client, request):
    function = FUNCTIONS.get((request.servant, request.function))
    if not function:
        await client.send(frames.reply(request.id, as_json({"error": "no such function"})))
        return
    reply, notice = function(**json.loads(request.payload))
    await client.send(frames.reply(request.id, as_json(reply)))
    await client.send(frames.push("notice", as_json({"text": notice})))


async def talk(client):
    with contextlib.suppress(websockets.ConnectionClosed):
        async for frame in client:
            await answer(client, frames.read_request(frame))


async def serve(handler, port, **options):
    async with websockets.serve(handler, "127.0.0.1", port, **options) as server:
        print("listening on port", server.sockets[0].getsockname()[1], flush=True)
        await asyncio.Future()


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("port", type=int, help="on 127.0.0.1; 0 picks a free one")
    with contextlib.suppress(KeyboardInterrupt):
        asyncio.run(serve(talk, parser.parse_args().port))

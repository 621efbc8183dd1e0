"""The server's side of the frames that docs/game-server.md describes."""

import struct
from dataclasses import dataclass

VERSION = 5
REPLY, PUSH = 0, 1

BYTE, SHORT, INT, LONG = range(4)
STRING1, STRING4, MAP = 6, 7, 8
ZERO, BYTES = 12, 13
INTEGER_SIZES = {ZERO: 0, BYTE: 1, SHORT: 2, INT: 4, LONG: 8}


@dataclass
class Request:
    id: int
    servant: str
    function: str
    payload: bytes
    context: dict


def read_request(frame):
    reader = Reader(frame[4:])
    _, _, _, request_id, servant, function, payload, _, context = (reader.field() for _ in range(9))
    return Request(request_id, servant, function, payload, context)


def reply(request_id, payload):
    return make_frame(VERSION, REPLY, request_id, 0, 0, payload, {})


def push(function, payload):
    return make_frame(VERSION, PUSH, 0, 0, "", function, payload, 0, {}, {})


def make_frame(*values):
    """The values as the fields 1, 2, 3 and so on, behind a length that counts itself."""
    fields = b"".join(field(value, tag) for tag, value in enumerate(values, 1))
    return struct.pack(">i", len(fields) + 4) + fields


def field(value, tag):
    def head(kind):
        return bytes([tag << 4 | kind])

    if isinstance(value, int):
        return head(INT) + struct.pack(">i", value) if abs(value) > 127 else head(BYTE) + struct.pack("b", value)
    if isinstance(value, str):
        return head(STRING4) + struct.pack(">i", len(value.encode())) + value.encode()
    if isinstance(value, bytes):
        return head(BYTES) + b"\0" + field(len(value), 0) + value
    return head(MAP) + field(len(value), 0) + b"".join(field(k, 0) + field(v, 1) for k, v in value.items())


class Reader:
    def __init__(self, data):
        self.rest = memoryview(data)

    def take(self, count):
        taken, self.rest = self.rest[:count], self.rest[count:]
        return bytes(taken)

    def field(self):
        kind = self.take(1)[0] & 15
        if kind in INTEGER_SIZES:
            return int.from_bytes(self.take(INTEGER_SIZES[kind]), "big", signed=True)
        if kind in (STRING1, STRING4):
            length = int.from_bytes(self.take(1 if kind == STRING1 else 4), "big")
            return self.take(length).decode(errors="replace")
        if kind == BYTES:
            self.take(1)
            return self.take(self.field())
        if kind == MAP:
            return {self.field(): self.field() for _ in range(self.field())}
        raise ValueError(f"a request has no field of type {kind}")

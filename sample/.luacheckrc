-- For `./dev check`, which puts the standard "host" before this: the names below Host.
std = "lua54+host"
-- The tables that the sample's framework makes for its other scripts.
globals = {"nox", "UiManager", "ObjectPool", "AddrHotUpdate"}
-- Listeners and methods that the host calls by name get arguments that they need not use.
unused_args = false
max_line_length = false

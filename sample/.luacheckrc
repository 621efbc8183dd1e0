-- For `./dev check`, which puts docs/definitions/luacheckrc before this.
-- Listeners and methods that the host calls by name get arguments that they need not use.
unused_args = false
max_line_length = false

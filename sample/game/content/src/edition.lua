-- The update replaces this module, and the colours of the sky.
return {version = 1, name = "Midnight", greeting = "GOOD EVENING", emblem = "moon"}

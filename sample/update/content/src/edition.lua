return {version = 2, name = "Sunrise", greeting = "GOOD MORNING", emblem = "sun"}

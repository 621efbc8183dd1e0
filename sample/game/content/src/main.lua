-- The host starts the game by requiring this module. It finds the three tables by their global names.

nox = require("framework.nox")
ObjectPool = require("framework.ObjectPool")
UiManager = require("framework.UiManager")

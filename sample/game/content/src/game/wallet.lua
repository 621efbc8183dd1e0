-- The player's coins. They are in the settings store, so they outlast an update and the process.

local Settings = Host.Engine.Settings

local wallet = {}

function wallet.coins()
    return Settings.GetInt("coins")
end

function wallet.add(amount)
    Settings.SetInt("coins", wallet.coins() + amount)
    nox.emit("coinsEarned", amount)
end

return wallet

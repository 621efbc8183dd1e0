-- One round of the tour: every screen, and what it must show when its controls are worked.

local player = require("tour.player")
local tap, drag, read, pause, photograph = player.tap, player.drag, player.read, player.pause, player.photograph

local function lobby(picture)
    player.find("Tiles")
    pause(0.6)
    if picture then
        photograph(picture)
    end
end

local function visit(screen)
    lobby()
    tap(screen)
    player.find("Back")
    pause(0.4)
end

local function leave(picture, after)
    pause(after or 1.3)
    photograph(picture)
    tap("Back")
end

-- A swipe of 240 units to the left, from the middle of the dots or of the object named.
local function turnPage(from)
    from = from or "Dots"
    drag(from, -240 / player.find(from).rect.width, 0)
    pause(0.4)
end

local function isShaded(index)
    for _, card in ipairs(player.find("Pile").sceneObject:GetComponentsInChildren("InventListCell")) do
        if card.Index == index then
            return card.expandFrame.sceneObject.active
        end
    end
    error("no card shows item " .. index)
end

local function widgets()
    visit("Widgets")
    assert(not isShaded(0), "the first card is shaded")
    photograph("02-widgets-first")
    drag("Pile", 0, 0.35)
    player.await("the next card", function() return player.find("Pile"):GetComponent("SnapScroller").position == 1 end)
    assert(not isShaded(1) and isShaded(0), "the shade has not moved to the next card")
    tap("ContextButton")
    assert(not player.sees("Right behind you."), "the thread has not folded")
    read("2 answers folded: tap to show")
    tap("Folded")
    read("Right behind you.")
    photograph("02-widgets")

    turnPage()
    tap("Pad")
    read("A tap")
    tap("Pad")
    tap("Pad")
    read("A double tap")
    tap("Pad", 0.7)
    read("A long press")
    pause(0.4)
    photograph("03-widgets-gestures")

    turnPage("Swipe")
    local pages = player.find("Pages"):GetComponent("PageView")
    assert(pages:GetCurIndex() == 2, "a swipe beside the pad has not turned the page")
    tap("Hold me", 0.6)
    assert(not player.sees("Hold me"), "the button has not repeated")
    tap("Dropdown")
    pause(0.1)
    photograph("04-widgets-controls")
    tap("Item 1")

    tap("Show me around")
    pause(0.6)
    photograph("05-widgets-guide")
    tap("Next")
    read("Step 2 of 3")
    pause(0.4)
    tap("Next")
    read("Step 3 of 3")
    leave("06-widgets-guide-end")
end

local function effects()
    visit("Effects")
    pause(1)
    tap("Strike")
    tap("Celebrate")
    leave("07-effects", 0.5)
end

local function server()
    visit("Server")
    read("Connected")
    tap("Log in")
    read("Welcome, Ada!")
    tap("Make a wish")
    read("Somebody has wished upon a star.")
    leave("08-server")
end

local function bridges()
    visit("Bridges")
    for _, step in ipairs({
        {"Interstitial", "Shown and closed"},
        {"Banner", "Loaded and shown"},
        {"Remind me", "Due in five seconds, in the log"},
        {"Push token", "This device has a token"},
        {"Sign in", "desktop-user"},
        {"Rewarded", "Watched to the end: 10 coins"},
    }) do
        tap(step[1])
        read(step[2])
    end
    leave("09-bridges")
end

local function sound()
    local manager = Host.SoundManager.Instance
    visit("Sound")
    tap("Play music")
    assert(not manager:IsMusic(), "the music is still on")
    tap("Play music")
    drag("Effects volume", 0.25, 0)
    assert(math.abs(manager.SoundPlayer.volume - 0.75) < 0.05, "the volume has not followed its slider")
    tap("Chime")
    leave("10-sound")
end

local function update()
    visit("Update")
    tap("Download")
    read("Done")
    read("Greetings from\nsub-package 1")
    pause(0.4)
    local isNew = player.sees("Version 1")
    tap("Update now")
    if isNew then
        read("50%")
        photograph("11-update")
    else
        read("No news")
        tap("Back")
    end
    read("GOOD MORNING")
end

return function()
    lobby("01-lobby")
    widgets()
    effects()
    server()
    bridges()
    sound()
    update()
    lobby("12-lobby-updated")
end

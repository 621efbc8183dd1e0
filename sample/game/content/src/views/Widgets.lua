local kit = require("game.kit")
local E = Host.Engine

local TREASURES = {
    {"Moon shard", "Swipe up to lift this card off the pile.", "moon", "120 coins"},
    {"Sky gem", "Cut from the last blue of the evening.", "gem", "300 coins"},
    {"Dream tonic", "One sip, and the sheep count you.", "potion", "45 coins"},
    {"Dawn key", "Opens every morning exactly once.", "key", "999 coins"},
}

local NO_PARENT = -1
local COMMENTS = {
    {1, "Ada", "Who is up for the night raid?", NO_PARENT},
    {2, "Bo", "Right behind you.", 1},
    {3, "Cy", "Give me five minutes!", 1},
    {4, "Mei", "今晚的月色真美", NO_PARENT},
    {5, "Ada", "It really is.", 4},
}

local Widgets = {}

function Widgets:onAwake()
    local pile = self.objs.Pile:GetComponent("InventLoader")
    for _, treasure in ipairs(TREASURES) do
        local title, description, picture, value = table.unpack(treasure)
        pile:AdditemData(title, description, picture, value, true)
    end
    pile:UpdateData()
    -- The pile lifts the shade off a card when it settles there, which it has not done for the first.
    pile.scrollView:ExpandCellDetail(0)

    self:addTree(self:addPage("Tree view", "Fold a thread, or swipe left for the next page."))
    self:addGestures(self:addPage("Gestures", "Tap the pad once or twice, or press and hold it."))
    self:addControls(self:addPage("Controls", "A button that repeats, and a dropdown."))
    kit.buttons(self.sceneObject,
        {"Show me around", function() UiManager:add("Guide", Host.GameMain.Instance.uiCanvas) end})
end

function Widgets:addPage(title, note)
    local dots = self.objs.Dots
    local dot = kit.make("widgets/Dot", dots):GetComponent("Toggle")
    dot.group = dots:GetComponent("ToggleGroup")
    dot.isOn = dots.transform.childCount == 1
    return kit.card(self.objs.Content, title, note)
end

function Widgets:addTree(page)
    local tree = kit.make("widgets/Tree", page):GetComponent("TreeViewControl")
    local thread, answer = kit.make("widgets/Comment", tree), kit.make("widgets/Comment", tree)
    thread:GetComponent("TreeViewItem").Controler = tree
    answer:FindChild("ContextButton"):SetActive(false)
    answer.transform.sizeDelta = E.Vector2(412, 54)
    -- The tree leaves half a row free above the first answer, which this pivot takes back.
    answer.transform.pivot = E.Vector2(0, 0.39)
    tree.Template, tree.Template2 = thread, answer

    for _, comment in ipairs(COMMENTS) do
        tree:AddTreeData(table.unpack(comment))
    end
    tree:GenerateTreeView()
    tree:RefreshTreeView()
    for _, comment in ipairs(COMMENTS) do
        if comment[4] == NO_PARENT then
            self:addFoldedNote(tree.TreeItems.sceneObject:FindChild("TreeViewItem" .. comment[1]))
        end
    end
end

-- A folded thread keeps the room of its answers, which a note fills; a tap on the note unfolds the thread.
function Widgets:addFoldedNote(thread)
    local item = thread:GetComponent("TreeViewItem")
    local count = item:GetChildrenNumber()
    local note = kit.make("widgets/Folded", thread)
    note.transform.anchoredPosition = E.Vector2(item.HorizontalItemSpace / 2, -item:GetTreeViewHeight())
    note.transform.sizeDelta = E.Vector2(-item.HorizontalItemSpace, item:GetAllChildViewHeight() - item.verticalExpand)
    kit.setText(note, "Text", ("%d %s folded: tap to show"):format(count, count == 1 and "answer" or "answers"))
    local function show()
        note:SetActive(not item.IsExpanding)
    end
    thread:FindChild("ContextButton"):GetComponent("Button").onClick:AddListener(show)
    note:GetComponent("Button").onClick:AddListener(function()
        item:ContextButtonClick()
        show()
    end)
    show()
end

function Widgets:addGestures(page)
    local pad = kit.make("widgets/Pad", page)
    local hub = Host.EventTriggerListener.Get(pad)
    for event, text in pairs({onClick = "A tap", onDoubleClick = "A double tap", onPress = "A long press"}) do
        hub[event]:AddListener(function() kit.setText(pad, "Text", text) end)
    end
    hub.onDown:AddListener(function() kit.pop(pad:FindChild("Star")) end)
    -- The pad's hub takes every drag that begins on it, so the page turns from a strip beside it.
    kit.make("widgets/Swipe", page)
end

function Widgets:addControls(page)
    local button, count = nil, 0
    local function countOne()
        count = count + 1
        kit.setText(button.sceneObject, "Text", "Stars counted: " .. count)
    end
    button = kit.buttons(page, {"Hold me", countOne})
    button.onLongWaitTime, button.onLongContinue = 0.15, true
    button.onLongClick:AddListener(countOne)

    local dropdown = kit.make("widgets/Dropdown", page):GetComponent("Dropdown")
    local preview = kit.part(kit.make("widgets/Preview", page), "Picture", "Image")
    dropdown.onValueChanged:AddListener(function(index)
        preview.sprite = Host.ResManager.Instance:GetAtlasSprite("ui/Pictures", dropdown.options[index + 1]:lower())
        kit.pop(preview.sceneObject)
    end)
end

return Widgets

-- The pieces that the screens share, made from templates. Each goes at the end of its parent.

local E = Host.Engine
local res = Host.ResManager.Instance

local kit = {}

kit.color = Host.NLog.HexToColor

function kit.make(template, parent, name)
    local object = E.SceneObject.Instantiate(res:GetTemplate(template .. ".prefab"), parent.transform)
    object.name = name or template:match("[^/]*$")
    return object
end

function kit.part(object, path, type)
    return object:FindChild(path):GetComponent(type)
end

function kit.setText(object, path, text)
    kit.part(object, path, "Label").text = text
end

function kit.pop(object)
    object.transform.localScale = E.Vector3(0.7, 0.7, 1)
    return object.transform:TweenScale(E.Vector3.one, 0.3):SetEase(E.Ease.OutBack)
end

function kit.card(parent, title, note)
    local card = kit.make("ui/Card", parent, title)
    kit.setText(card, "Title", title)
    kit.setText(card, "Note", note)
    return card
end

function kit.onClick(object, action)
    object:GetComponent("Button").onClick:AddListener(function()
        Host.SoundManager.Instance:PlaySound("sounds/tap", false)
        action()
    end)
end

-- A row of buttons, each given as {caption, action}. Answers their Button components.
function kit.buttons(parent, ...)
    local row, buttons = kit.make("ui/Row", parent), {}
    for i, entry in ipairs({...}) do
        local button = kit.make("ui/Button", row, entry[1])
        kit.setText(button, "Text", entry[1])
        kit.onClick(button, entry[2])
        buttons[i] = button:GetComponent("Button")
    end
    return table.unpack(buttons)
end

function kit.switch(parent, caption, isOn, onChange)
    local switch = kit.make("ui/Switch", parent, caption)
    kit.setText(switch, "Text", caption)
    local toggle, knob = switch:GetComponent("Toggle"), switch:FindChild("Track/Knob").transform
    local function slide(on)
        return knob:TweenField("anchoredPosition", E.Vector2(on and 13 or -13, 0), 0.12)
    end
    toggle.isOn = isOn
    slide(isOn):Complete()
    toggle.onValueChanged:AddListener(slide)
    toggle.onValueChanged:AddListener(onChange)
end

function kit.slider(parent, name, value, onChange)
    local slider = kit.make("ui/Slider", parent, name):GetComponent("Slider")
    slider.value = value
    slider.onValueChanged:AddListener(onChange)
end

-- A list of messages that takes the room that is left. Answers the function that adds one.
function kit.feed(parent)
    local feed = kit.make("ui/Feed", parent)
    local scroll = feed:GetComponent("ScrollView")
    return function(caption, text, color, isOurs)
        feed:FindChild("Empty"):SetActive(false)
        local line = kit.make("ui/Message", scroll.content, caption)
        line:GetComponent("StackLayout").alignment = isOurs and E.Alignment.Right or E.Alignment.Left
        kit.setText(line, "Bubble/Caption", caption)
        kit.setText(line, "Bubble/Text", text)
        kit.part(line, "Bubble/Caption", "Label").color = kit.color(color)
        kit.pop(line:FindChild("Bubble"))
        E.Canvas.UpdateAll()
        scroll.normalizedPosition = E.Vector2(0, 0)
    end
end

return kit

-- Just enough JSON for the sample: flat objects of numbers and of texts without escapes.

local json = {}

function json.decode(text)
    local object = {}
    for key, value in text:gmatch('"(%w+)":%s*(-?[%d.]+)') do
        object[key] = tonumber(value)
    end
    for key, value in text:gmatch('"(%w+)":%s*"(.-)"') do
        object[key] = value
    end
    return object
end

return json

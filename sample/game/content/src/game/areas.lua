-- The screens that the lobby leads to. A name is also that of the view, and in lower case that of the icon.

return {
    {name = "Widgets", color = "#9D8CFF", blurb = "Cards, pages, a guide"},
    {name = "Effects", color = "#FF7DB0", blurb = "Text, sparks and 3D"},
    {name = "Server", color = "#5CC8FF", blurb = "Requests and pushes"},
    {name = "Update", color = "#4BE3A5", blurb = "Bring on the sunrise"},
    {name = "Bridges", color = "#FFC857", blurb = "Ads, login and push"},
    {name = "Sound", color = "#FF9D6C", blurb = "Music and volumes"},
}

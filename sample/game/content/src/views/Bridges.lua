-- Ads, the Java host, attribution and notifications. On a desktop, stand-ins answer: see docs/sdk.md.

local json = require("framework.json")
local kit = require("game.kit")
local wallet = require("game.wallet")
local ads, sdk = Host.AdHelper, Host.SdkHelper
local notifications = Host.MobileNotificationsMgr.Instance

local AD, APP = "#FFC857", "#5CC8FF"

local Bridges = {}

function Bridges:onAwake()
    local post = kit.feed(self.sceneObject)
    post("Device", ("%s %s, on %s"):format(sdk.getBrand(), sdk.getModel(), sdk.getOs()), APP)
    self:addAds(post)
    self:addApp(post)
end

function Bridges:onDestroy()
    ads.destroyBanner()
end

function Bridges:addAds(post)
    kit.buttons(kit.card(self.sceneObject, "Ads", "Videos are kept loaded, and report back through events."),
        {"Rewarded", ads.showRewardedVideo},
        {"Interstitial", ads.showInterstitial},
        {"Banner", ads.loadBanner})

    nox.on("evt_RewardedVideoCompleted", self, function()
        post("Rewarded video", "Watched to the end: 10 coins", AD)
        wallet.add(10)
    end)
    nox.on("evt_InterstitialOnAdClosed", self, function() post("Interstitial ad", "Shown and closed", AD) end)
    nox.on("evt_BannerOnAdShowed", self, function()
        ads.showBanner()
        post("Banner ad", "Loaded and shown", AD)
    end)
end

function Bridges:addApp(post)
    local function remind()
        notifications:AskPermission()
        notifications:SetAndroidNotificationChannel()
        notifications:PushNotification("nox", "The stars are out.", 5)
        post("Notification", "Due in five seconds, in the log", APP)
    end
    kit.buttons(kit.card(self.sceneObject, "The app", "Social login, push messages and local notifications."),
        {"Sign in", sdk.FBLogin},
        {"Push token", function() notifications:CheckGooglePlay() end},
        {"Remind me", remind})

    nox.on("evt_faceBookLogin", self, function(login)
        sdk.SentAttributionEvent("signed_in")
        post("Signed in", json.decode(login).userId, APP)
    end)
    nox.on("evt_GetPushToken", self, function() post("Push messages", "This device has a token", APP) end)
end

return Bridges

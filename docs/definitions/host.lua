---@meta
-- `./dev docs` makes this file from the class descriptions; do not edit it. docs/lua-api.md says the same.

---Everything that the host gives scripts; the engine's own types are below `Host.Engine`.
Host = {}

---A map of the host, such as `TreeViewControl.Data`: the object's own map, indexed, assigned, counted with `#` and
---walked with `pairs` in its own order. It is not a table: `next` and `rawget` refuse it.
---@class Engine.Map<K, V>: { [K]: V }
---@operator len: integer

---A map of the host that scripts read but do not change: a view that follows the object's own map, or a copy.
---Writing into it is an error.
---@class Engine.MapView<K, V>: { [K]: V }
---@operator len: integer

Host.Module = {}

Host.Module.Guide = {}

Host.Tools = {}

Host.Tools.webSecurity = {}

Host.Engine = {}

---The scripts' way to ads, which leads to MediationAdHelper; the outcomes reach the scripts as the events that docs/events.md lists. Where no ad service is put in, as on a desktop, a stand-in answers, which docs/sdk.md describes, and the manifest is the stand-in Java side's.
---@class AdHelper
Host.AdHelper = {}

---Starts the ad service, the first time only.
function Host.AdHelper.initAd() end

---Does nothing.
function Host.AdHelper.afterInitAds() end

---Does nothing.
---@param id string?
function Host.AdHelper.setDynamicUserId(id) end

---Opens the ad service's debugger.
function Host.AdHelper.showDebugger() end

---Loads a rewarded video.
function Host.AdHelper.loadRewardedVideo() end

---Whether a rewarded video is ready.
---@return boolean
function Host.AdHelper.isRewardedVideoAvailable() end

---Always false.
---@param name? string?
---@return boolean
function Host.AdHelper.isRewardedVideoPlacementCapped(name) end

---Shows the rewarded video, if one is ready; answers 0.
---@param name? string?
---@return integer
function Host.AdHelper.showRewardedVideo(name) end

---Loads an interstitial.
function Host.AdHelper.loadInterstitial() end

---Whether an interstitial is ready.
---@return boolean
function Host.AdHelper.isInterstitialReady() end

---Always false.
---@param name? string?
---@return boolean
function Host.AdHelper.isInterstitialPlacementCapped(name) end

---Shows the interstitial, if one is ready.
---@param name? string?
function Host.AdHelper.showInterstitial(name) end

---Loads the banner at pos: 1 at the top, 2 (the default) at the bottom; the first load fixes the position.
---@param name? string?
---@param pos? integer
function Host.AdHelper.loadBanner(name, pos) end

---Whether the banner is loaded.
---@return boolean
function Host.AdHelper.isBannerReady() end

---Always false.
---@param name? string?
---@return boolean
function Host.AdHelper.isBannerPlacementCapped(name) end

---Shows the banner; one that is not loaded yet appears when it is.
function Host.AdHelper.showBanner() end

---Hides the banner, which must be loaded again before it can be shown again.
function Host.AdHelper.hideBanner() end

---Destroys the banner; the next load may fix another position.
function Host.AdHelper.destroyBanner() end

---The value of the key in the app's manifest; nil when there is none.
---@param key string?
---@return string?
function Host.AdHelper.getMetaData(key) end

---The manifest's value of "sdk_name".
---@return string?
function Host.AdHelper.getSdkName() end

---The manifest's value of "ad_class_name".
---@return string?
function Host.AdHelper.getAdClassName() end

---Always true.
---@return boolean
function Host.AdHelper.isAndroid() end

---Does nothing.
---@param isPaused boolean
function Host.AdHelper.OnApplicationPause(isPaused) end

---The hot update: downloads newer content from the update server and runs it in place of the shipped one.
---@class AddrHotUpdate: Engine.Object
---@field Instance AddrHotUpdate Read only. The one hot updater.
---@field isOpen boolean Read only. Always true: the hot update is on.
---@field playMode integer Kept for the scripts; the host never reads it.
---@field isReload boolean Whether a hot update has restarted the scripts.
---@field totalNum integer How many files the running download must fetch.
---@field curNum integer How many of them it has started.
---@overload fun(): AddrHotUpdate?
Host.AddrHotUpdate = {}

---Brings the content up to date from the server at url, then restarts the scripts; onComplete gets "complete" when an update was applied or "none" when there was none or it was rolled back, and onProgress fractions from 0 to 1 while bundles download.
---@param url string
---@param onComplete (fun(arg1: string))?
---@param onProgress (fun(arg1: number))?
function Host.AddrHotUpdate:DoDownLoad(url, onComplete, onProgress) end

---Downloads what is new at url while the game runs, to be applied at the next start or by ExecuteSlient; onComplete gets "complete", or "none" when nothing was new or anything failed, the file list too, and onProgress fractions from 0 to 1.
---@param url string
---@param onComplete (fun(arg1: string))?
---@param onProgress (fun(arg1: number))?
function Host.AddrHotUpdate:DoSlientDownload(url, onComplete, onProgress) end

---Downloads the bundles of sub-package index from url; onComplete gets "complete", or "none" when anything failed, the file list too, and onProgress fractions from 0 to 1.
---@param url string
---@param index integer
---@param onComplete (fun(arg1: string))?
---@param onProgress (fun(arg1: number))?
function Host.AddrHotUpdate:DoDownloadSubPackage(url, index, onComplete, onProgress) end

---Applies a silent update that has been downloaded; with false, the scripts restart at once. Answers whether one was applied.
---@param isInit boolean
---@return boolean
function Host.AddrHotUpdate.ExecuteSlient(isInit) end

---The folder of applied updates.
---@return string
function Host.AddrHotUpdate.GetAddressWritePath() end

---The folder in which downloads wait to be applied.
---@return string
function Host.AddrHotUpdate.GetAddressWriteTempPath() end

---The folder of the shipped bundles, ending in "/".
---@return string
function Host.AddrHotUpdate.GetAddressLoadPath() end

---The folder of applied updates, with "file://" in front when isWWw is true.
---@param isWWw? boolean
---@return string
function Host.AddrHotUpdate:GetContentRuntimePath(isWWw) end

---Conveniences over animators and particles; it keeps no state.
---@class AnimatorManager: Engine.Object
---@field Instance AnimatorManager Read only. The one AnimatorManager.
Host.AnimatorManager = {}

---Has the particle emitters of the object, and of those below it, drawn on its canvas at 100 units to one.
---@param go Engine.SceneObject
function Host.AnimatorManager.AddParticleToUI(go) end

---Plays the state on the layer (-1 for the first that has it) from that fraction of its clip, and calls callback, with no arguments, once after the time that the rest of the clip takes at the present speed, whatever is played meanwhile; an animator without a controller does neither. A callback needs a ScheduleManager in the scene, without which the state plays and then the call fails; and it is called even for a state that the animator does not have.
---@param animator Engine.Animator
---@param stateName string
---@param callback (fun())?
---@param layer? integer
---@param normalizedTime? number
---@overload fun(self: AnimatorManager, animator: Engine.Animator, stateName: string, callback: (fun())?, normalizedTime: number)
function Host.AnimatorManager:PlayAnimator(animator, stateName, callback, layer, normalizedTime) end

---The length of the last clip of that name, in seconds; 0 when there is none.
---@param animator Engine.Animator
---@param stateName string
---@return number
function Host.AnimatorManager:GetAnimationTimes(animator, stateName) end

---Starts every particle emitter on the object and below it.
---@param transform Engine.Transform
function Host.AnimatorManager:PlayAllChildParticle(transform) end

---Stops every particle emitter on the object and below it.
---@param transform Engine.Transform
function Host.AnimatorManager:StopAllChildParticle(transform) end

---Moves its object along a quadratic Bezier curve, calls a function, and then removes itself, unless that function started a new move on it; disabling it abandons the move.
---@class BezierAction: Engine.Component
---@field startPos Engine.Vector3 Where the move starts.
---@field centerPos Engine.Vector3 The control point of the curve.
---@field endPos Engine.Vector3 Where the move ends.
---@field isStart boolean Whether a move is running.
---@field speed number The time scale of the move.
---@field line integer Which of the BezierLine's curves to follow in place of the Bezier curve; negative for none.
---@field isLocal boolean Whether the points are in the parent's space rather than the world's.
---@field delay number The seconds to wait before the move goes on.
---@field duration number The seconds that the move takes at speed 1.
---@field isCache boolean For the scripts' own use.
---@field is2d boolean Whether the move keeps the object's z.
Host.BezierAction = {}

---Starts a move of the object's local position from start through center to endPos in duration seconds, or starts over, and answers the action; the completion function, line, is2d and isCache stay as they are.
---@param go Engine.SceneObject
---@param start Engine.Vector3
---@param center Engine.Vector3
---@param endPos Engine.Vector3
---@param duration number
---@return BezierAction
function Host.BezierAction.BezierTo(go, start, center, endPos, duration) end

---Sets the function called, with no arguments, once when the move ends; nil for none. The call lets go of it, but a function that the call sets for a new move stays, for that move.
---@param function_ (fun())?
function Host.BezierAction:OnComplete(function_) end

---Curves that lift a BezierAction on the same object off the straight line, as fractions of its length.
---@class BezierLine: Engine.Component
---@field lines Engine.Curve[] The curves, which BezierAction.line picks from.
Host.BezierLine = {}

---A button with six more events, timed on game time; their listeners get no arguments.
---@class ButtonEx: Engine.Button
---@field m_EventType EventType Which gesture the button is for, an EventType; scene files set it, but it switches nothing.
---@field onLongWaitTime number The seconds of a hold before a long click, and between its repeats.
---@field onLongContinue boolean Whether a long click repeats while the hold lasts.
---@field onDoubleClickTime number The longest time from one press to the next of a double click, in seconds.
---@field m_OnLongClick Engine.Event The event of a hold of onLongWaitTime seconds, and of each repeat; listeners get no arguments.
---@field onLongClick Engine.Event The event of a hold of onLongWaitTime seconds, and of each repeat; listeners get no arguments.
---@field m_OnDown Engine.Event The event of a press with the primary pointer; listeners get no arguments.
---@field onDown Engine.Event The event of a press with the primary pointer; listeners get no arguments.
---@field m_OnUp Engine.Event The event of a release of a press on it; listeners get no arguments.
---@field onUp Engine.Event The event of a release of a press on it; listeners get no arguments.
---@field m_OnEnter Engine.Event The event of a pointer coming over it; listeners get no arguments.
---@field onEnter Engine.Event The event of a pointer coming over it; listeners get no arguments.
---@field m_OnExit Engine.Event The event of a pointer leaving it; listeners get no arguments.
---@field onExit Engine.Event The event of a pointer leaving it; listeners get no arguments.
---@field m_onDoubleClick Engine.Event The event of a second press within onDoubleClickTime seconds; listeners get no arguments.
---@field onDoubleClick Engine.Event The event of a second press within onDoubleClickTime seconds; listeners get no arguments.
---@field isDown boolean Read only. Whether the primary pointer holds it down.
---@field isEnter boolean Read only. Whether a pointer is over it.
Host.ButtonEx = {}

---The CRC-32 of ZIP and PNG.
---@class CRC32Cls
Host.CRC32Cls = {}

---The 256 entries of the table, least significant bit first.
---@return integer[]
function Host.CRC32Cls.GetCRC32Table() end

---The CRC of a text in which each character beyond ASCII counts as "?", as the game's servers compute it.
---@param sInputString string
---@return integer
---@overload fun(buffer: integer[]): integer
function Host.CRC32Cls.GetCRC32Str(sInputString) end

---A card of the inventory carousel; the state "scroll" of its animator is its way across the view.
---@class CellNew: Engine.CarouselCell
---@field animator Engine.Animator? The animator whose state "scroll" places the card.
---@field Owner Engine.Label? The label of the owner.
---@field getTime Engine.Label? The label of the time.
---@field Area Engine.Label? The label of the area.
---@field Location Engine.Label? The label of the location.
---@field square Engine.Label? The label of the square.
---@field description Engine.Label? The label of the description.
---@field descripValue Engine.Label? The label of the value.
---@field typeName Engine.Label? The label of the type's name.
---@field count Engine.Label? The label of the count.
---@field image Engine.Image? The image of the item's picture.
---@field expandFrame Engine.Image? The image shown on the selected card.
---@field typeFrame Engine.Image? The image of the type's frame.
---@field canvas Engine.Canvas? The card's own canvas, through which the middle card is drawn on top.
---@field starObjList (Engine.SceneObject?)[] The five stars, each with the children "Icon2" and "Icon3".
---@field data InventItemData Read only. The item that it shows.
---@field currentPosition number Read only. Where it is in the view, from 0 to 1.
Host.CellNew = {}

---Shows the item.
---@param item InventItemData
function Host.CellNew:UpdateContent(item) end

---Raises an event when a touch or a left click that the UI does not take hits any collider.
---@class ClickPlayAnimation: Engine.Component
---@field isPlayAnim boolean True from a hit to the end of that frame.
---@field mCamera Engine.Camera? The camera that rays are cast from; nil means the main one, taken on the first frame.
---@field objClickEvent Engine.Event The event of a hit; listeners get no arguments.
Host.ClickPlayAnimation = {}

---The colours that NLog.Log names.
---@enum ColorType
Host.ColorType = {
    Red = 0,
    Yellow = 1,
    Blue = 2,
    Green = 3,
    Purple = 4,
    Pink = 5,
}

---A label whose glyphs stand on an arc through its origin; a text of several lines, or one that begins with a blank, is drawn straight.
---@class CurvedText: Engine.Label
---@field curvedRadius number The radius of the arc: below 0 it makes an arch, and above 0 a smile; between -10 and 10 the text is straight.
---@field curvedFontSpaceScale number Spreads the glyphs along the arc.
---@field step integer Packs them: every angle is divided by 1 + 0.3 * step.
Host.CurvedText = {}

---Holds references to assets that a scene file sets, so that they are packed and kept; nothing reads them.
---@class DeclaringReferences: Engine.Component
---@field reference Engine.AssetReference An asset of any kind.
---@field sceneObjectReference Engine.AssetReference An object template.
---@field spriteReference Engine.AssetReference A sprite.
---@field atlasSpriteReference Engine.AssetReference A sprite within an atlas.
---@field textureReference Engine.AssetReference A texture.
---@field texture2DReference Engine.AssetReference A 2D texture.
---@field texture3DReference Engine.AssetReference A 3D texture.
---@field labelRestrictedReference Engine.AssetReference An asset of any kind, of given labels.
---@field typedReference Engine.AssetReference An audio clip.
---@field materialReference DeclaringReferences.MaterialReference A material.
Host.DeclaringReferences = {}

---The key of a material, for a DeclaringReferences field; copied when it crosses into or out of Lua.
---@class DeclaringReferences.MaterialReference
---@field key string The material's key.
---@overload fun(key: string): DeclaringReferences.MaterialReference
Host.DeclaringReferences.MaterialReference = {}

---A dropdown that can report a repeated choice, can stay open, and tells of its clicks and its closing; its items must be in the list's "Viewport/Content".
---@class DropDownCustom: Engine.Dropdown
---@field PointerClickEvent (fun())? The function called, with no arguments, when the dropdown is clicked; nil for none.
---@field OnCancelEvent (fun())? The function called, with no arguments, at every closing of the list, also after a choice; nil for none.
---@field OnCustomValueEvent (fun())? Scripts may set it, but nothing calls it.
---@field m_AlwaysCallback boolean Whether choosing the current option calls onValueChanged too.
---@field m_seletHide boolean Whether the list closes when an option is chosen.
Host.DropDownCustom = {}

---Opens the list with every item off, and takes over the items' listeners.
function Host.DropDownCustom:ShowController() end

---Chooses the option of the item whose toggle this is, as a tap on it does.
---@param toggle Engine.Toggle
function Host.DropDownCustom:OnSelectItemEx(toggle) end

---The open list's object; nil while the list is closed.
---@return Engine.SceneObject?
function Host.DropDownCustom:GetDropdownList() end

---Makes cb PointerClickEvent, in place of the one before; nil for none.
---@param cb (fun())?
function Host.DropDownCustom:AddClick(cb) end

---Makes cb OnCancelEvent, in place of the one before; nil for none.
---@param cb (fun())?
function Host.DropDownCustom:AddCancel(cb) end

---Draws a jagged bolt with the LineView of its object, which it adds if need be; a bolt grows from its start over a few frames, but not in the component's first second, and then stays.
---@class DynamicLightningBoltItem: Engine.Component
---@field segment integer How often the bolt is halved; outside 1 to 8 it is straight.
---@field chaosFactor number How far the first halving strays, as a share of the bolt's length.
---@field matTextureRows integer The rows of cells in the material's texture.
---@field matTextureColumns integer The columns of cells in the material's texture.
---@field animationMode LightningCellMode Scene files set it, and nothing acts on it.
---@field multDuration number Scene files set it, and nothing acts on it.
---@field onceDuration number Scene files set it, and nothing acts on it.
---@field matTextureSize Engine.Vector2 Read only. The size of one cell of the texture, in shares of it.
---@field matTextureOffset Engine.Vector2[] Read only. The table of the texture's cells: where each begins, in shares of the texture, rows times columns of them, row by row.
Host.DynamicLightningBoltItem = {}

---Draws a new bolt between the two transforms as they stand now; when either is nil, it stops.
---@param startPoint Engine.Transform?
---@param endPoint Engine.Transform?
function Host.DynamicLightningBoltItem:StartLightning(startPoint, endPoint) end

---Hides the bolt.
function Host.DynamicLightningBoltItem:StopLightning() end

---Paces a BezierAction on the same object.
---@class EaseAction: Engine.Component
---@field animCurve Engine.Curve The curve from the fraction of time to the fraction of the way.
Host.EaseAction = {}

---Hands the UI events of its object to listeners, and tells single clicks, double clicks and long presses apart, on real time. Each event's listeners get the object and the event's data. It takes every drag that begins on its object, so a scroll view or page view around it does not move.
---@class EventTriggerListener: Engine.Component
---@field DOUBLE_CLICK_TIME number Read only. The longest time between the presses of a double click, in seconds.
---@field onClick Engine.Event The event of a single click, once it is too late for a second press; listeners get the object and the PointerEvent.
---@field onDoubleClick Engine.Event The event of a double click; listeners get the object and the PointerEvent.
---@field onPress Engine.Event The event of every frame of a long press; listeners get the object and nil.
---@field onUp Engine.Event The event of the release right before onClick, and of no other; listeners get the object and the PointerEvent.
---@field onDown Engine.Event The event of a press; listeners get the object and the PointerEvent.
---@field onEnter Engine.Event The event of a pointer coming over it; listeners get the object and the PointerEvent.
---@field onExit Engine.Event The event of a pointer leaving it; listeners get the object and the PointerEvent.
---@field onSelect Engine.Event The event of its being selected; listeners get the object and the InputEvent.
---@field onUpdateSelect Engine.Event The event of every frame while it is selected; listeners get the object and the InputEvent.
---@field onDeselect Engine.Event The event of its losing the selection; listeners get the object and the InputEvent.
---@field onBeginDrag Engine.Event The event of the start of a drag; listeners get the object and the PointerEvent.
---@field onDrag Engine.Event The event of each move of a drag; listeners get the object and the PointerEvent.
---@field onEndDrag Engine.Event The event of the end of a drag; listeners get the object and the PointerEvent.
---@field onDrop Engine.Event The event of a drag that ends over it; listeners get the object and the PointerEvent.
---@field onScroll Engine.Event The event of the wheel over it; listeners get the object and the PointerEvent.
---@field onMove Engine.Event The event of a navigation key while it is selected; listeners get the object and the MoveEvent.
---@field pressTime number The seconds of a hold before it is a long press.
Host.EventTriggerListener = {}

---The object's listener, which is added when it has none; nil for nil.
---@param go Engine.SceneObject?
---@return EventTriggerListener?
function Host.EventTriggerListener.Get(go) end

---Removes from every event the listeners added at run time; those wired in the scene file stay.
function Host.EventTriggerListener:RemoveAllListeners() end

---The gestures that a ButtonEx tells apart.
---@enum EventType
Host.EventType = {
    Click = 1,
    LongClick = 2,
    Down = 4,
    Up = 8,
    Enter = 16,
    Exit = 32,
    DoubleClick = 64,
}

---Paths and files for scripts; "the write path" is the persistent data folder.
---@class FileUtils
Host.FileUtils = {}

---The persistent data folder, ending in "/".
---@return string
function Host.FileUtils.GetWritePath() end

---The write path followed by "Android", where the host keeps nothing: applied updates are in AddrHotUpdate.GetAddressWritePath().
---@return string
function Host.FileUtils.GetAddressWritePath() end

---The path within the game's packaged, read-only folder.
---@param path string
---@return string
function Host.FileUtils.MakeStreamingLoadPath(path) end

---The path within the folder "Sandbox" of the persistent data folder.
---@param path string
---@return string
function Host.FileUtils.MakePersistentLoadPath(path) end

---The path within the persistent data folder.
---@param path string
---@return string
function Host.FileUtils.MakeWritablePath(path) end

---The path unchanged.
---@param path string
---@return string
function Host.FileUtils.ConvertToWWWPath(path) end

---The path with every backslash turned into "/".
---@param path string
---@return string
function Host.FileUtils.GetRegularPath(path) end

---The folder part of the path, before its last separator, with backslashes turned into "/".
---@param filePath string
---@return string
function Host.FileUtils.GetDirectory(filePath) end

---The path with each part that holds %NAME% replaced by the environment variable NAME, or by nothing when it is unset.
---@param path string
---@return string
function Host.FileUtils.ParsePath(path) end

---Always empty: there is no file chooser in a game.
---@param title string
---@param path string
---@param ext string
---@return string
function Host.FileUtils.GetSelectFilePath(title, path, ext) end

---Whether a file is there.
---@param filePath string
---@return boolean
function Host.FileUtils.Exists(filePath) end

---The file's text; empty when there is no file.
---@param filePath string
---@return string
function Host.FileUtils.ReadFile(filePath) end

---Writes the text as the file, in place of any before, making its folders; a failure to write is an error.
---@param filePath string
---@param content string
function Host.FileUtils.CreateFile(filePath, content) end

---Deletes the file, if there is one.
---@param filePath string
function Host.FileUtils.DeleteFile(filePath) end

---Makes the folder that the file would be in, with its parents.
---@param filePath string
function Host.FileUtils.CreateFileDirectory(filePath) end

---Makes the folder, with its parents.
---@param directory string
function Host.FileUtils.CreateDirectory(directory) end

---Deletes the folder with all that is in it, if it is there.
---@param directory string
function Host.FileUtils.DeleteDirectory(directory) end

---The file's length, in bytes; a missing file is an error.
---@param filePath string
---@return integer
function Host.FileUtils.GetFileSize(filePath) end

---Adds to count the number of files below the folder, sub-folders included, and answers the new count; a missing folder is an error.
---@param path string
---@param count? number
---@return number
function Host.FileUtils.GetDirectorFileNum(path, count) end

---The file's bytes; nil when there is no file, or, after logging the error, when it cannot be read.
---@param filePath string?
---@return string?
function Host.FileUtils.ReadAllBytesSafely(filePath) end

---The bytes of the game's built-in resource of that name, without ending; nil when there is none.
---@param filePath string
---@return string?
function Host.FileUtils.ReadBytesFromRes(filePath) end

---Moves the files whose names fit the pattern ("*" any run, "?" one character), in the folder and below it, to the same places below dstPath, in place of any there; a missing folder is an error.
---@param srcPath string
---@param pattern string
---@param dstPath string
function Host.FileUtils.MoveFilesToDirectory(srcPath, pattern, dstPath) end

---Copies the files directly in the folder whose names fit the pattern to dstPath, in place of any there; a missing folder is an error.
---@param srcPath string
---@param pattern string
---@param dstPath string
function Host.FileUtils.CopyFilesToDirectory(srcPath, pattern, dstPath) end

---Shows on the image the level picture screenwin/level_<index>.png of the write path, kept for later calls; a missing or bad file is logged.
---@param img Engine.Image
---@param index integer
function Host.FileUtils.LoadScreenLevelPic(img, index) end

---Forgets the level pictures that LoadScreenLevelPic kept, and unloads the assets that nothing holds.
function Host.FileUtils.ClearCacheTextures() end

---Holds the game's canvases for the scripts; the host never reads them.
---@class GameMain: Engine.Component
---@field Instance GameMain? Read only. The newest GameMain; nil when there is none.
---@field bgCanvas Engine.SceneObject? The background canvas's object.
---@field uiCanvas Engine.SceneObject? The UI canvas's object.
---@field popCanvas Engine.SceneObject? The pop-up canvas's object.
---@field eventSystem Engine.SceneObject? The event system's object.
---@field curSceneName string The name of the scene, for the scripts.
Host.GameMain = {}

---Hands its scene to the scripts on its first frame, through UiManager:showScene(sceneName), and loads scenes with a progress display.
---@class GameScene: Engine.Component
---@field Instance GameScene? Read only. The newest GameScene; nil when there is none.
---@field sceneName string The name that UiManager:showScene gets on the first frame.
---@field m_Slider Engine.Slider? The slider that shows the progress of a load; nil for none.
---@field m_precentTex Engine.Label? The label that shows the progress of a load as a percentage; nil for none.
---@field async Engine.SceneLoad? Read only. The scene load under way; nil when there is none.
Host.GameScene = {}

---Runs UiManager:showScene(name).
---@param name string
function Host.GameScene:LoadSceneLogic(name) end

---Loads the scene of the package over the next frames, with the progress display.
---@param name string
function Host.GameScene:LoadSceneAsync(name) end

---Shows the fraction p, from 0 to 1, on the slider and the label; 96% and more shows as 100%.
---@param p number
function Host.GameScene:UpdateLoadPercentComplete(p) end

---Keeps the text, or nil, for ReadSceneData; it logs an error when the last is still unread. The next scene can read it only when this GameScene is kept across the change.
---@param data string?
function Host.GameScene:WriteSceneData(data) end

---The data that WriteSceneData kept, once; nil after.
---@return string?
function Host.GameScene:ReadSceneData() end

---Keeps param as scene data, then loads the scene of the package here and now.
---@param sceneName string
---@param param? string?
function Host.GameScene:ToLoadingScene(sceneName, param) end

---Sends the scripts the event "show_game_debug_button".
function Host.GameScene:OpenGm() end

---Releases a load when its object is destroyed; a copy of the object does not get the load.
---@class HandleCleanup: Engine.Component
Host.HandleCleanup = {}

---Keeps its object across scene loads; a later one destroys its own object.
---@class HeroPool: Engine.Component
Host.HeroPool = {}

---Runs the scripts' HTTP requests side by side, 32 at most at once and the others in order after them; no function is called before the next frame, a timeout is in seconds of the wall clock from when the request runs, headless too, 0 for none, and a response that a function gets as a text fails past 64 MiB.
---@class HttpManager: Engine.Component
---@field Instance HttpManager Read only. The first HttpManager, which lasts across scene loads; an error while there is none.
---@field downloadProgress number For the scripts' own use; the host never changes it.
Host.HttpManager = {}

---A GET that gives up after 10 seconds; onSuc gets the response text, and onFail the error text, a line feed and the response text.
---@param url string
---@param onSuc (fun(arg1: string))?
---@param onFail (fun(arg1: string))?
---@overload fun(self: HttpManager, url: string, onSuc: (fun(arg1: string))?, onFail: (fun())?, timeout: integer, header: string?)
function Host.HttpManager:get(url, onSuc, onFail) end

---A POST of the text data within timeout seconds; onSuc gets the response text, and onFail is called with no arguments. The header is not sent.
---@param url string
---@param data? string
---@param onSuc? (fun(arg1: string))?
---@param onFail? (fun())?
---@param timeout? integer
---@param header? string?
function Host.HttpManager:post(url, data, onSuc, onFail, timeout, header) end

---Uploads the file as the form part name within timeout seconds; the outcome goes to the log only, and the numbers onSuc and onFail are not used.
---@param url string
---@param filepath string
---@param name? string
---@param onSuc? integer
---@param onFail? integer
---@param timeout? integer
---@param header? string?
function Host.HttpManager:postFile(url, filepath, name, onSuc, onFail, timeout, header) end

---Downloads to the file at destFolder, which the body reaches as it arrives, without a time-out but failing once nothing has arrived for 30 seconds or the body passes 1 GiB; onSuc gets the finished HttpRequest and onFail is called with no arguments, also when the file cannot be written.
---@param url string
---@param destFolder string
---@param onSuc (fun(arg1: Engine.HttpRequest?))?
---@param onFail (fun())?
function Host.HttpManager:downLoadFile(url, destFolder, onSuc, onFail) end

---A routine, for StartRoutine, that logs the request's progress each frame until it is done.
---@param www Engine.HttpRequest?
---@return Engine.Routine?
function Host.HttpManager:ShowDownloadProgress(www) end

---Has the scripts replace the sprite of the image beside it on its first frame, through ObjectPool:onI18ImgAS, or onI18Img when autoSize is false, with the sprite's key.
---@class I18Img: Engine.Component
---@field isNeedTranslate boolean For every I18Img: whether they ask the scripts at all; false, and nothing is asked, until a script sets it.
---@field imgName string The key that the scripts get; empty means the name of the sprite that the image shows.
---@field autoSize boolean Whether the scripts are asked through onI18ImgAS, which resizes the image, rather than onI18Img.
Host.I18Img = {}

---Has the scripts translate the label beside it: at its creation it calls ObjectPool:onI18n without a text, and keeps the label's first text for UpdateI18n.
---@class I18N: Engine.Component
Host.I18N = {}

---Asks the scripts again, through ObjectPool:onI18n, with the text that the label had at first.
function Host.I18N:UpdateI18n() end

---A named text that a scene hands to the scripts, which the host does not read; copied when it crosses into or out of Lua.
---@class Injection
---@field name string The name.
---@field value string The text.
---@overload fun(): Injection
Host.Injection = {}

---A loop of inventory cards, one of which is selected; a single card neither moves nor is selected.
---@class InventCarouselView: Engine.CarouselView
---@field rollEvent Engine.Event The event of every change of the selection; listeners get no arguments.
---@field selectIndex integer The item's index as of the last selection, from 0, not the selected index; scripts allow for that.
---@field ItemCount integer Read only. How many items it has.
---@field SelectedIndex integer Read only. The index of the selected item, from 0.
Host.InventCarouselView = {}

---Shows the list of InventItemData.
---@param items InventItemData[]
function Host.InventCarouselView:UpdateData(items) end

---Selects the item at index, from 0, and scrolls to it.
---@param index integer
function Host.InventCarouselView:SelectCell(index) end

---One item of the inventory carousel; copied when it crosses into or out of Lua.
---@class InventItemData
---@field Description string The text of the card.
---@field Url string The name of the card's picture.
---@field Value string The text beside the description.
---@field Owner string The owner's name.
---@field Location string The location's name.
---@field Area string The area, as text.
---@field Square string The square, as text.
---@field Time string When it was got, as text.
---@field TypeFrame string The name of the picture of the type's frame.
---@field TypeName string The type's name.
---@field Quality integer From 0 to 15: five stars, in three grades.
---@field Count integer How many there are.
---@overload fun(): InventItemData
---@overload fun(title: string, description: string, url: string, value: string): InventItemData
Host.InventItemData = {}

---A card of the inventory list; the cards lie fanned on a pile, and the top one lifts off and fades.
---@class InventListCell: Engine.CarouselCell
---@field title Engine.Label? The label of the title.
---@field description Engine.Label? The label of the description.
---@field descripValue Engine.Label? The label of the value.
---@field image Engine.Image? The image of the item's picture.
---@field background Engine.Image? For the scripts; the host never reads it.
---@field expandFrame Engine.Image? The image shown on the selected card.
---@field canvasGroup Engine.CanvasGroup? What fades the card.
---@field data InventListItem Read only. The item that it shows.
Host.InventListCell = {}

---Shows the item.
---@param item InventListItem
function Host.InventListCell:UpdateContent(item) end

---One item of the inventory list; copied when it crosses into or out of Lua.
---@class InventListItem
---@field Title string The title.
---@field Description string The text.
---@field Url string The name of the picture in the atlas.
---@field Value string The text beside the description.
---@field Unlock boolean Whether it is unlocked.
---@overload fun(title: string, description: string, url: string, value: string, unlock: boolean): InventListItem
Host.InventListItem = {}

---The pile of inventory list cards.
---@class InventListView: Engine.CarouselView
Host.InventListView = {}

---Shows the list of InventListItem.
---@param items InventListItem[]
function Host.InventListView:UpdateData(items) end

---What the scroller calls with the index of the item at rest, from 0.
---@param index integer
function Host.InventListView:OnSelectionChanged(index) end

---Collects the scripts' items for the inventory list.
---@class InventLoader: Engine.Component
---@field scrollView InventListView? The list that shows them.
---@field itemData InventListItem[] The items added so far.
Host.InventLoader = {}

---Adds an item.
---@param title string
---@param description string
---@param url string
---@param value string
---@param unlock boolean
function Host.InventLoader:AdditemData(title, description, url, value, unlock) end

---Shows all items added so far.
function Host.InventLoader:UpdateData() end

---Collects the scripts' items for the inventory carousel.
---@class InventTLoader: Engine.Component
---@field scrollView InventCarouselView? The carousel that shows them.
---@field itemData InventItemData[] The items added so far.
Host.InventTLoader = {}

---Adds an item from a JSON object whose keys are InventItemData's field names, with the description given apart; other keys are ignored.
---@param jsParama string
---@param Description string
function Host.InventTLoader:AdditemData(jsParama, Description) end

---Shows all items added so far, and selects the first.
function Host.InventTLoader:UpdateData() end

---The carousel's selectIndex.
---@return integer
function Host.InventTLoader:GetSourceIndex() end

---How a cell of a bolt's texture would be chosen; a bolt always shows the first.
---@enum LightningCellMode
Host.LightningCellMode = {
    None = 0,
    Random = 1,
    Loop = 2,
    PingPong = 3,
}

---The lobby's scroll view: it barely gives at its sides, gives at its top and stops hard at its bottom, and tells the scripts of its drags.
---@class LobbyScrollRect: Engine.ScrollView
---@field verticalDragRange number How readily the content follows a drag past its top.
---@field m_KickBack boolean While it is true, the start and the moves of a drag are ignored, but not its end.
---@field onDragEvent (fun(arg1: string))? The function called with "OnBeginDrag" or "OnEndDrag"; nil for none.
---@field m_Content Engine.UiTransform? The same as content.
---@field m_Horizontal boolean The same as horizontal.
---@field m_Vertical boolean The same as vertical.
---@field m_MovementType Engine.MovementType The same as movementType.
---@field m_Elasticity number The same as elasticity.
---@field m_Inertia boolean The same as inertia.
---@field m_DecelerationRate number The same as decelerationRate.
---@field m_ScrollSensitivity number The same as scrollSensitivity.
---@field m_OnValueChanged Engine.Event The same as onValueChanged.
---@field m_Viewport Engine.UiTransform? The same as viewport.
---@field m_HorizontalScrollbar Engine.Scrollbar? The same as horizontalScrollbar.
---@field m_HorizontalScrollbarVisibility Engine.ScrollbarVisibility The same as horizontalScrollbarVisibility.
---@field m_HorizontalScrollbarSpacing number The same as horizontalScrollbarSpacing.
---@field m_VerticalScrollbar Engine.Scrollbar? The same as verticalScrollbar.
---@field m_VerticalScrollbarVisibility Engine.ScrollbarVisibility The same as verticalScrollbarVisibility.
---@field m_VerticalScrollbarSpacing number The same as verticalScrollbarSpacing.
---@field minWidth number Read only. Always -1: the view asks nothing of a layout.
---@field preferredWidth number Read only. Always -1: the view asks nothing of a layout.
---@field flexibleWidth number Read only. Always -1: the view asks nothing of a layout.
---@field minHeight number Read only. Always -1: the view asks nothing of a layout.
---@field preferredHeight number Read only. Always -1: the view asks nothing of a layout.
---@field flexibleHeight number Read only. Always -1: the view asks nothing of a layout.
---@field layoutPriority integer Read only. Always -1.
Host.LobbyScrollRect = {}
Host.LobbyScrollRect.MovementType = Host.Engine.MovementType
Host.LobbyScrollRect.ScrollbarVisibility = Host.Engine.ScrollbarVisibility

---Makes callback onDragEvent, in place of the one before: despite its name it adds none beside it; nil for none.
---@param callback (fun(arg1: string))?
function Host.LobbyScrollRect:addDragListener(callback) end

---Puts the content half its width to the left of its anchor, at once.
function Host.LobbyScrollRect:LerpToLeft() end

---What a press does, with its PointerEvent.
---@param eventData Engine.PointerEvent
function Host.LobbyScrollRect:OnInitializePotentialDrag(eventData) end

---What the start of a drag does, with its PointerEvent.
---@param eventData Engine.PointerEvent
function Host.LobbyScrollRect:OnBeginDrag(eventData) end

---What a move of a drag does, with its PointerEvent.
---@param eventData Engine.PointerEvent
function Host.LobbyScrollRect:OnDrag(eventData) end

---What the end of a drag does, with its PointerEvent.
---@param eventData Engine.PointerEvent
function Host.LobbyScrollRect:OnEndDrag(eventData) end

---What the wheel does, with its PointerEvent.
---@param eventData Engine.PointerEvent
function Host.LobbyScrollRect:OnScroll(eventData) end

---Runs the layout step of that number now: 0 before the layout pass, which does nothing, or 1 after it, which fits the bounds and the scrollbars to the content.
---@param phase integer
function Host.LobbyScrollRect:Rebuild(phase) end

---Lays out the scrollbars across.
function Host.LobbyScrollRect:SetLayoutHorizontal() end

---Lays out the scrollbars up and down.
function Host.LobbyScrollRect:SetLayoutVertical() end

---Does nothing.
function Host.LobbyScrollRect:CalculateLayoutInputHorizontal() end

---Does nothing.
function Host.LobbyScrollRect:CalculateLayoutInputVertical() end

---Does nothing.
function Host.LobbyScrollRect:LayoutComplete() end

---Does nothing.
function Host.LobbyScrollRect:GraphicUpdateComplete() end

---Holds one Lua function, for a listener or an animation to call with a text.
---@class LuaCallback: Engine.Component
Host.LuaCallback = {}

---Keeps the function, in place of the one before; nil drops it.
---@param cb (fun(arg1: string))?
function Host.LuaCallback:setCbFunc(cb) end

---Calls the function with the text, when one is held; an error in it reaches the caller.
---@param s string
function Host.LuaCallback:onStringCb(s) end

---Tells clicks on its element apart by their mouse button.
---@class LuaClick: Engine.Component
---@field leftClick Engine.Event The event of a click with the left button or a finger; listeners get no arguments.
---@field middleClick Engine.Event The event of a click with the middle button; listeners get no arguments.
---@field rightClick Engine.Event The event of a click with the right button; listeners get no arguments.
Host.LuaClick = {}

---Calls the event of the PointerEvent's button, as a click does.
---@param eventData Engine.PointerEvent
function Host.LuaClick:OnPointerClick(eventData) end

---A LuaObject that also hears of the contacts of the Body2D beside it; each method gets the Contact2D.
---@class LuaCollider: LuaObject
---@field collisionEnter string The Lua method called when a contact begins; empty for none.
---@field collisionExit string The Lua method called when a contact ends; empty for none.
---@field collisionStay string The Lua method called in each later fixed step of a contact; empty for none.
Host.LuaCollider = {}

---The older way to bind a view: chunks that call the scripts' table UiManager, whose errors reach the caller; with no such table at its creation it never does anything.
---@class LuaComponent: Engine.Component
---@field luaName string The name of the view that UiManager binds to the object.
---@field injections Injection[] Named texts for the scripts.
Host.LuaComponent = {}

---For a button's listeners: calls UiManager:onLuaClick(luaFunc) about this object.
---@param luaFunc string
function Host.LuaComponent:OnLuaClick(luaFunc) end

---For a toggle's listeners: only logs "OnLuaToggle".
---@param toggle? Engine.Object?
function Host.LuaComponent:OnLuaToggle(toggle) end

---For a toggle's listeners: only logs "OnLuaToggle2 True" or "OnLuaToggle2 False".
---@param flag boolean
function Host.LuaComponent:OnLuaToggle2(flag) end

---For a listener with a text: only logs "OnLuaToggle3" followed by it.
---@param d string
---@overload fun(self: LuaComponent, d: number)
function Host.LuaComponent:OnLuaToggle3(d) end

---Ticks a worker Lua state of its own on another thread, starting a tick in each frame that finds the last one finished; a tick's result chunk in the worker's global LuaJobResult runs in the main state.
---@class LuaJobScript: LuaWorker
---@field luaMgrId integer Read only. Its number among the application's LuaJobScripts, counted from 1.
Host.LuaJobScript = {}

---Hosts a Lua environment: Instance is the main host, in whose state the game's scripts run. An error that a call contains goes to the scripts' __G__TRACKBACK__ and to the log, and the caller carries on.
---@class LuaManager: Engine.Object
---@field Instance LuaManager Read only. The main host.
---@field luaEnv Engine.LuaEnvironment? Read only. The main host's environment; nil before it has started.
Host.LuaManager = {}

---A separate host with nothing started, for a worker state.
---@return LuaManager?
function Host.LuaManager.NewManager() end

---Has the scripts unload themselves, forgets the cached tables and functions, then requires main again in the same environment.
function Host.LuaManager:InitLuaEnv() end

---Disposes the environment, whose references turn inert, and requires main in a new one; a script of the old one may call it.
function Host.LuaManager:ReInitLuaEnv() end

---Starts a worker's environment, whose modules are plain files, and requires the module of that name; nothing happens on a host that has started.
---@param name string
function Host.LuaManager:InitLuaEnvWithName(name) end

---Starts the host if need be, forgets the cached tables and functions, requires HotFixManager and runs HotFixManager:starHotfix().
function Host.LuaManager:InitHotFixLua() end

---Forgets the cached tables and the functions fetched from the global nox.
function Host.LuaManager:Clear() end

---Runs a chunk of Lua source, named chunkName in messages, with env as its global table when given, and contains its errors; it does nothing before the main host has started.
---@param chunk string
---@param chunkName? string
---@param env? table?
function Host.LuaManager:DoString(chunk, chunkName, env) end

---Requires the module; its errors reach the caller.
---@param name string
function Host.LuaManager:DoFile(name) end

---The global table of that name, as it was when first asked for; nil, with a warning, when there is none.
---@param name string
---@return table?
function Host.LuaManager:GetTable(name) end

---Adds a folder, below the content, that require looks in, after those already there; "/" is added at its end if it has none.
---@param path string
function Host.LuaManager:AddSearchPath(path) end

---Calls nox.update(dt), dt in seconds, and runs the timed housekeeping step when it is due; the frame calls it for the main host.
---@param dt number
function Host.LuaManager:Update(dt) end

---Calls nox.fixedUpdate with the fixed step, in seconds; the frame calls it for the main host.
function Host.LuaManager:FixedUpdate() end

---Runs the housekeeping step of the main host now, releasing the Lua values that the host has let go of; it is not a garbage collection.
function Host.LuaManager.GC() end

---Sets the seconds of game time between timed housekeeping steps; 0 or less turns them off.
---@param dt number
function Host.LuaManager.SetGCInterval(dt) end

---The text of the text asset of that key, loaded here and now; empty when there is none.
---@param key string
---@return string
function Host.LuaManager:LoadFileData(key) end

---Loads a scene of the package by name, here and now; a missing or damaged one is an error.
---@param name string
function Host.LuaManager.LoadScene(name) end

---Has the GameScene load a scene over the next frames, with its progress display; an error when there is no GameScene.
---@param name string
function Host.LuaManager.LoadSceneAsync(name) end

---Sets ObjectPool.curObj to obj and runs ObjectPool:name() through DoString.
---@param name string
---@param obj Engine.SceneObject?
function Host.LuaManager:CallLuaFunc(name, obj) end

---Sets ObjectPool.curObj to obj and runs ObjectPool:name(param) through DoString.
---@param name string
---@param param string
---@param obj Engine.SceneObject?
function Host.LuaManager:CallLuaFuncString(name, param, obj) end

---Sets ObjectPool.curObj to obj unless it is nil, then calls nox.invokePool(name, argCount).
---@param name string
---@param argCount integer
---@param obj Engine.SceneObject?
function Host.LuaManager:InvokeLuaFunc(name, argCount, obj) end

---Sets UiManager.curUi to obj unless it is nil, then calls nox.invokeUi(name).
---@param name string
---@param obj Engine.SceneObject?
function Host.LuaManager:InvokeUiFunc(name, obj) end

---Writes the value into ObjectPool's argument slot "arg" .. index; a negative index is an error.
---@param o any
---@param index integer
function Host.LuaManager:PushLuaArg(o, index) end

---Gives its scene object the behaviour of a Lua class, through the scripts' table ObjectPool and nox.invokePool: bind, bindObjToUi and onAwake at its creation, then onEnable, onStart, onDisable, onUpdate and onDestroy.
---@class LuaObject: Engine.Component
---@field luaClassName string The Lua class that it binds; empty means the object's name, less "(Clone)".
---@field paramsJson string A JSON text that the Lua object gets first when it is bound.
---@field luaParams LuaParam[] Named values that the Lua object gets as a JSON object when it is bound.
---@field objs (Engine.SceneObject?)[] Objects that the Lua object gets one by one after the binding.
---@field isOpenUpdate boolean Whether the Lua object gets onUpdate in each frame.
Host.LuaObject = {}

---For a button's listeners: calls the Lua object's method luaFunc with the selected object, or for "name;text" its method name with the selected object and the text.
---@param luaFunc string
function Host.LuaObject:OnLuaClick(luaFunc) end

---A named value that a scene hands to a Lua object; copied when it crosses into or out of Lua.
---@class LuaParam
---@field valueType LuaParam.ValueType What it holds, a LuaParam.ValueType.
---@field key string Its name.
---@field value string Its value, as text; a number that is not one reads as 0.
---@overload fun(): LuaParam
Host.LuaParam = {}

---What a LuaParam holds.
---@enum LuaParam.ValueType
Host.LuaParam.ValueType = {
    ---A text.
    VString = 0,
    ---A number, written as text.
    VNumber = 1,
}

---Ticks a worker Lua state of its own on another thread in lock-step with the frames, from a second after its first frame, and logs a tick that has not ended after 20 seconds of game time.
---@class LuaThreadScript: LuaWorker
Host.LuaThreadScript = {}

---Lets the ticks begin without waiting out the second.
function Host.LuaThreadScript:StartJob() end

---Hands presses and drags on its element to the Lua object of target, as onPointerDown, onPointerUp, onBeginDrag, onDrag and onEndDrag with the PointerEvent.
---@class LuaTouch: Engine.Control
---@field target Engine.SceneObject? The object whose Lua object gets the calls; nil for none.
---@field isOnPointerDown boolean Whether onPointerDown is called.
---@field isOnPointerUp boolean Whether onPointerUp is called.
---@field isOnBeginDrag boolean Whether onBeginDrag is called.
---@field isOnDrag boolean Whether onDrag is called.
---@field isOnEndDrag boolean Whether onEndDrag is called.
---@field mulitiTouch boolean Whether every finger works it; when false, the first finger holds it until it lifts.
---@field isOnlyLeft boolean Whether only the left mouse button and fingers work it.
Host.LuaTouch = {}

---The base of the components that tick a Lua state of their own on another thread.
---@class LuaWorker: Engine.Component
---@field luaMainName string The module that the worker state requires first.
Host.LuaWorker = {}

---Hands the worker state a chunk of Lua source, to run between two ticks.
---@param val string
function Host.LuaWorker:LuaDoString(val) end

---Drives the ad service: keeps a rewarded video and an interstitial loaded, manages the one banner, and tells the scripts what happens. Where no ad service is put in, as on a desktop, it drives a stand-in, which docs/sdk.md describes: each ad loads in a frame, and plays in a few.
---@class MediationAdHelper: Engine.Object
---@field Instance MediationAdHelper Read only. The one MediationAdHelper.
Host.MediationAdHelper = {}

---Starts the service, the first time only.
function Host.MediationAdHelper:InitHelper() end

---Opens the service's debugger.
function Host.MediationAdHelper.ShowDebugger() end

---Does nothing.
---@param userId string?
function Host.MediationAdHelper.SetDynamicUserId(userId) end

---Does nothing.
---@param userId string?
function Host.MediationAdHelper.SetUserId(userId) end

---Does nothing.
---@param key string?
---@param value string?
function Host.MediationAdHelper.SetSegmentCustoms(key, value) end

---Does nothing.
function Host.MediationAdHelper.SetSegment() end

---Loads a rewarded video.
function Host.MediationAdHelper:LoadRewardedVideo() end

---Whether a rewarded video is ready.
---@return boolean
function Host.MediationAdHelper:IsRewardedVideoAvailable() end

---Always false.
---@param placementName? string?
---@return boolean
function Host.MediationAdHelper:IsRewardedVideoPlacementCapped(placementName) end

---Shows the rewarded video; nothing happens when none is ready.
---@param placementName? string?
function Host.MediationAdHelper:ShowRewardedVieo(placementName) end

---Loads an interstitial.
function Host.MediationAdHelper:LoadInterstitial() end

---Whether an interstitial is ready.
---@return boolean
function Host.MediationAdHelper:IsInterstitialReady() end

---Always false.
---@param placementName? string?
---@return boolean
function Host.MediationAdHelper:IsInterstitialPlacementCapped(placementName) end

---Shows the interstitial, if one is ready.
---@param placementName? string?
function Host.MediationAdHelper:ShowInterstitial(placementName) end

---Loads the banner at the position, 1 top or 2 bottom; the first call, and the first after DestroyBanner, fixes it.
---@param position? integer
---@param placementName? string?
function Host.MediationAdHelper:LoadBanner(position, placementName) end

---Whether the banner is loaded.
---@return boolean
function Host.MediationAdHelper:IsBannerReady() end

---Always false.
---@param placementName? string?
---@return boolean
function Host.MediationAdHelper:IsBannerPlacementCapped(placementName) end

---Shows the banner; one that is not loaded yet appears when it is.
function Host.MediationAdHelper:ShowBanner() end

---Hides the banner, which must be loaded again before it can be shown again.
function Host.MediationAdHelper:HideBanner() end

---Destroys the banner.
function Host.MediationAdHelper:DestroyBanner() end

---What a mirrored picture holds: the left half, the bottom half, or the bottom-left quarter.
---@enum MirrorDir
Host.MirrorDir = {
    Horizontal = 0,
    Vertical = 1,
    Quater = 2,
}

---Fills a simple image with a half or a quarter of a symmetric picture and its reflections; it leaves every other graphic as it is.
---@class MirrorImage: Engine.MeshEffect
---@field AxisX integer Read only. The axis number of x: 0.
---@field AxisY integer Read only. The axis number of y: 1.
---@field _direction MirrorDir What the picture holds, a MirrorDir.
---@field RectTrans Engine.UiTransform Read only. The image's rectangle.
Host.MirrorImage = {}

---Gives the rectangle the size of the whole picture; nothing happens without a sprite.
function Host.MirrorImage:SetNativeSize() end

---Local notifications on the game's one channel, and the push token. Where no notification or push service is put in, as on a desktop, stand-ins answer, which docs/sdk.md describes: a notification goes to the log, and push messages work, with a fixed token.
---@class MobileNotificationsMgr: Engine.Object
---@field Instance MobileNotificationsMgr Read only. The one MobileNotificationsMgr.
---@field isCanUsePushService boolean Whether push messages work on this device, as CheckGooglePlay found.
---@field dependencyStatus integer Read only. What CheckGooglePlay found: 0 available, 1 disabled, 2 invalid, 3 missing, 4 permission, 5 update required, 6 updating, 7 other (also before the check).
Host.MobileNotificationsMgr = {}

---Asks the user for notifications unless they are granted; the answer is not reported.
function Host.MobileNotificationsMgr:AskPermission() end

---Registers the game's channel, unless it exists.
function Host.MobileNotificationsMgr:SetAndroidNotificationChannel() end

---Deletes the game's channel.
function Host.MobileNotificationsMgr:DeleteNotificationChannel() end

---Shows a notification fireTime seconds from now; intentData goes to the game when a tap on it launches it.
---@param title string
---@param text string
---@param fireTime integer
---@param intentData? string
function Host.MobileNotificationsMgr:PushNotification(title, text, fireTime, intentData) end

---Cancels the notifications still to come.
function Host.MobileNotificationsMgr:CancelAllScheduledNotifications() end

---Cancels every notification, those shown too.
function Host.MobileNotificationsMgr:CancelAllNotifications() end

---The data of the notification that launched the app; nil when none did.
---@return string?
function Host.MobileNotificationsMgr:getNotificationIntentData() end

---Finds out whether push messages work here; if so it acquires the token, and otherwise it makes ready for local notifications.
function Host.MobileNotificationsMgr:CheckGooglePlay() end

---Asks for the push token, unless push messages do not work; the scripts get "evt_GetPushToken" when it has come.
function Host.MobileNotificationsMgr:AcquireToken() end

---The push token; empty before it has come.
---@return string
function Host.MobileNotificationsMgr:GetToken() end

---Whether push messages work on this device.
---@return boolean
function Host.MobileNotificationsMgr:IsCanUsePushService() end

---A round hole of the tutorial's mask.
---@class Module.Guide.CircleGuide: Module.Guide.GuideBase
---@field r number Its radius.
Host.Module.Guide.CircleGuide = {}

---Puts the hole of the mask image on its object over a target, through the image's material; it runs on game time.
---@class Module.Guide.GuideBase: Engine.Component
---@field clickTarget Engine.SceneObject? The area that lets touches through, which it moves onto the target.
---@field param1 integer The corner radius of a rectangle.
---@field target Engine.SceneObject? Read only. The object that the hole is over; nil before the first Guide.
---@field Center Engine.Vector3 Read only. Where the hole is now.
Host.Module.Guide.GuideBase = {}

---Moves the hole over the target, at once or over time seconds; uiGo is any object on the mask's canvas.
---@param uiGo Engine.SceneObject
---@param target Engine.SceneObject
---@param translateType? Module.Guide.TranslateType
---@param time? number
---@overload fun(self: Module.Guide.GuideBase, uiGo: Engine.SceneObject, target: Engine.SceneObject, scale: number, time: number, translateType?: Module.Guide.TranslateType, moveTime?: number)
function Host.Module.Guide.GuideBase:Guide(uiGo, target, translateType, time) end

---Where a world point, seen as the target is seen, lies on the canvas of uiGo.
---@param uiGo Engine.SceneObject
---@param target Engine.SceneObject
---@param world Engine.Vector3
---@return Engine.Vector2
function Host.Module.Guide.GuideBase:WorldToScreenPoint(uiGo, target, world) end

---Moves clickTarget to the point, in its parent's space.
---@param center Engine.Vector3
function Host.Module.Guide.GuideBase:HandelClickTarget(center) end

---The tutorial's mask: the image on its object darkens the screen but for a hole over a target, and takes every touch but those inside clickTarget.
---@class Module.Guide.GuideController: Engine.UiComponent
---@field clickTarget Engine.SceneObject? The area that lets touches through, which follows the hole.
---@field rectMat Engine.Material? The material of the mask for a rectangular hole.
---@field circleMat Engine.Material? The material of the mask for a round hole.
---@field target Engine.SceneObject? Read only. The object that the hole is over; nil before the first Guide.
---@field guideType Module.Guide.GuideType Read only. The shape of the hole, a GuideType.
---@field Center Engine.Vector3 Read only. Where the hole is now.
Host.Module.Guide.GuideController = {}

---Moves a hole of the GuideType, GuideType.Rect or GuideType.Circle, over the target, whose corner radius is param1 (0 unless given); uiGo is any object on the mask's canvas. A TranslateType other than TranslateType.Direct, the default, moves it over time seconds (1 unless given).
---@param uiGo Engine.SceneObject
---@param target Engine.SceneObject
---@param guideTypeInt integer
---@param param1? integer
---@param translateTypeInt? integer
---@param time? number
---@overload fun(self: Module.Guide.GuideController, uiGo: Engine.SceneObject, target: Engine.SceneObject, guideTypeInt: integer, translateTypeInt: integer, scale: number, time: number, moveTime?: number)
function Host.Module.Guide.GuideController:Guide(uiGo, target, guideTypeInt, param1, translateTypeInt, time) end

---Closes the hole, so that the whole screen is dark.
function Host.Module.Guide.GuideController:SetDark() end

---Whether a touch at the screen point is taken by the mask: false inside clickTarget.
---@param sp Engine.Vector2
---@param eventCamera Engine.Camera?
---@return boolean
function Host.Module.Guide.GuideController:IsRaycastLocationValid(sp, eventCamera) end

---Tells the scripts of every swipe that is more sideways than upright, as "evt_guideDragRight" or "evt_guideDragLeft".
---@class Module.Guide.GuideDragHelper: Engine.Component
---@field target Engine.SceneObject? For the scripts; the host never reads it.
Host.Module.Guide.GuideDragHelper = {}

---The shape of the tutorial mask's hole.
---@enum Module.Guide.GuideType
Host.Module.Guide.GuideType = {
    Rect = 0,
    Circle = 1,
}

---A rectangular hole of the tutorial's mask, of the target's size.
---@class Module.Guide.RectGuide: Module.Guide.GuideBase
---@field width number Read only. Half the width of the hole.
---@field height number Read only. Half the height of the hole.
Host.Module.Guide.RectGuide = {}

---How the tutorial's hole reaches its target: at once, or over time.
---@enum Module.Guide.TranslateType
Host.Module.Guide.TranslateType = {
    Direct = 0,
    Slow = 1,
}

---Moves its object along straight segments, one after another, and then calls a function; disabling it pauses the move.
---@class MoveAction: Engine.Component
---@field startPos1 Engine.Vector3 Where the segment began, in the parent's space.
---@field startPos2 Engine.Vector3 Where the segment began, in the world.
---@field toPos Engine.Vector3 The end of the segment.
---@field isStart boolean Whether a move is running.
---@field speed number The time scale of the move.
---@field isLocal boolean Whether the move is in the parent's space rather than the world's.
---@field delay number The seconds to wait before the move goes on.
---@field duration number The seconds that the segment takes at speed 1.
---@field dt number The scaled seconds that have passed in the segment.
Host.MoveAction = {}

---Starts a move from where the object is to the point in duration seconds, in place of any that runs, and answers the action.
---@param go Engine.SceneObject
---@param to Engine.Vector3
---@param duration number
---@return MoveAction
function Host.MoveAction.MoveTo(go, to, duration) end

---Queues a segment to the point behind the running move, or starts one, and answers the action.
---@param go Engine.SceneObject
---@param to Engine.Vector3
---@param duration number
---@return MoveAction
function Host.MoveAction.PathTo(go, to, duration) end

---Stops the object's move; the completion function is not called, and stays for the next move.
---@param go Engine.SceneObject
function Host.MoveAction.StopMove(go) end

---Sets the function called, with no arguments, when the last segment ends; nil for none. The call lets go of it, but a function that the call sets for a new move stays, for that move.
---@param function_ (fun())?
function Host.MoveAction:OnComplete(function_) end

---Writes lines to the log, whole or in a colour.
---@class NLog
Host.NLog = {}

---Logs the value, after tostring, as information in white: <color=#FFFFFF>text</color>.
---@param log any
---@overload fun(color: Engine.Color, log: any)
---@overload fun(hexColor: string, log: any)
---@overload fun(type: ColorType, log: any)
function Host.NLog.Log(log) end

---The colour of HTML notation: "#" with 3, 4, 6 or 8 hex digits, or a colour's name; all zeroes when it does not parse.
---@param colorStr string
---@return Engine.Color
function Host.NLog.HexToColor(colorStr) end

---Methods that every scene object has, which move it without making a vector first.
---@class NoxEx
Host.NoxEx = {}

---What the page views share: after a drag, they ease the scroll view on their object to the nearest page.
---@class PageSnapper: Engine.UiComponent
---@field smooting number The ease lasts 1 / smooting seconds of game time.
---@field sensitivity number A PageView projects a drag by this multiple of its length.
---@field OnPageChanged (fun(arg1: integer))? The function that a PageView calls with the index of the new page, from 0; nil for none.
Host.PageSnapper = {}

---How many pages there are.
---@return integer
function Host.PageSnapper:GetPageCount() end

---What the start of a drag does, with its PointerEvent.
---@param eventData Engine.PointerEvent
function Host.PageSnapper:OnBeginDrag(eventData) end

---What the end of a drag does, with its PointerEvent: the ease to the nearest page.
---@param eventData Engine.PointerEvent
function Host.PageSnapper:OnEndDrag(eventData) end

---Pages a horizontal scroll view: each child of its content is one page, as wide as the view.
---@class PageView: PageSnapper
---@field content Engine.UiTransform? The rectangle whose children are the pages.
---@field toggleList Engine.Transform? The parent of one indicator toggle for each page.
Host.PageView = {}

---Sizes the content and finds the pages; call it after adding or removing some.
function Host.PageView:InitPosList() end

---Goes to the page at index, from 0, at once; an ease under way goes on to its own page.
---@param index integer
function Host.PageView:PageTo(index) end

---The index of the page, from 0.
---@return integer
function Host.PageView:GetCurIndex() end

---Sets the function called with the index of the new page, from 0, after OnPageChanged, in place of the one before; nil for none.
---@param fn function?
function Host.PageView:OnPageChange(fn) end

---Turns on the indicator of the page at index, from 0; an index without one does nothing.
---@param index integer
function Host.PageView:GetIndex(index) end

---Sends its click on to the objects of the first three graphics under the pointer, its own but once, each to that object alone and not to those above it, and turns on the toggle on the parent of each. A graphic with no click handler on it or above it, such as the guide's mask, keeps the click from all behind it.
---@class PassClick: Engine.Component
---@field onClick (fun())? The function called, with no arguments, after the click has been sent on; nil for none. It is not called when nothing is under the pointer.
Host.PassClick = {}

---RSA with PKCS#1 v1.5 padding over texts of any length; keys are the Base64 of their DER form, a PKCS#1 private key and an X.509 public key. Failures are errors that hold no key.
---@class RSACryptoService: Engine.Object
---@overload fun(privateKey: string, publicKey: string): RSACryptoService?
Host.RSACryptoService = {}

---Replaces the private key; an empty text changes nothing.
---@param key string
function Host.RSACryptoService:setPrivateKey(key) end

---Replaces the public key; an empty text changes nothing, and a key of another structure leaves it without one.
---@param key string
function Host.RSACryptoService:setPublicKey(key) end

---The text enciphered with the public key, in Base64.
---@param text string
---@return string
function Host.RSACryptoService:Encrypt(text) end

---The text of Base64 cipher text, deciphered with the private key.
---@param cipherText string
---@return string
function Host.RSACryptoService:Decrypt(cipherText) end

---A plain scroll view, under the name that the ranking screens give it.
---@class RankScrollRect: Engine.ScrollView
Host.RankScrollRect = {}
Host.RankScrollRect.MovementType = Host.Engine.MovementType
Host.RankScrollRect.ScrollbarVisibility = Host.Engine.ScrollbarVisibility

---A copy of a template with a camera of its own, which draws it into a texture.
---@class RenderGoInUIElement: Engine.Object
---@field GO Engine.SceneObject? Read only. The holder: the object named after the element that carries the camera, with the copy as its child; nil once it is gone.
---@field RenderTexture Engine.RenderTexture? Read only. The texture that the camera draws into.
Host.RenderGoInUIElement = {}

---Moves the copy; an error once it is gone.
---@param position Engine.Vector3
function Host.RenderGoInUIElement:ChangeElementGoLocalPos(position) end

---Turns the copy; an error once it is gone.
---@param degrees Engine.Vector3
function Host.RenderGoInUIElement:ChangeElementGoLocalEulerAngles(degrees) end

---Scales the copy; an error once it is gone.
---@param scale Engine.Vector3
function Host.RenderGoInUIElement:ChangeElementGoLocalScale(scale) end

---Gives the controller to the first animator on the copy or its active children, or else to a new one on the copy.
---@param controller Engine.AnimatorController?
function Host.RenderGoInUIElement:ChangeAnim(controller) end

---Destroys the copy, its camera and the texture.
function Host.RenderGoInUIElement:Destroy() end

---How an element of RenderGoInUISys frames its object; copied when it crosses into or out of Lua.
---@class RenderGoInUIElementData
---@field CameNearClipPlane number The camera's near plane.
---@field CamFarClipPlane number The camera's far plane.
---@field CamOrthographicSize number Half the height of the camera's view.
---@field RTSize Engine.Vector2 The texture's width and height, in whole pixels.
---@field GOLocalPos Engine.Vector3 Where the copy stands before the camera.
---@field GOLocalEulerAngles Engine.Vector3 How the copy is turned, in degrees.
---@field GOLocalScale Engine.Vector3 The copy's scale.
---@overload fun(): RenderGoInUIElementData
Host.RenderGoInUIElementData = {}

---Shows 3D objects in the UI: its elements stand in a row far from the scene, so that no camera sees another's object.
---@class RenderGoInUISys: Engine.Object
---@field Instance RenderGoInUISys Read only. The one RenderGoInUISys; a new one after Destroy, or once a change of scene has taken the elements.
---@field PosXInterval number Read only. The distance between elements along x.
Host.RenderGoInUISys = {}

---The element of that name, made from the template when the name is new; a new name without a template is an error.
---@param name string
---@param goTemplate Engine.SceneObject?
---@return RenderGoInUIElement?
function Host.RenderGoInUISys:GetElement(name, goTemplate) end

---Destroys the elements and this instance.
function Host.RenderGoInUISys:Destroy() end

---Loads assets by key and keeps their loads until they are released; a key's second load answers what the first gave, even nil.
---@class ResManager: Engine.Object
---@field Instance ResManager Read only. The one ResManager.
Host.ResManager = {}

---The text asset of the key, loaded here and now; nil when it fails.
---@param key string
---@return Engine.TextAsset?
function Host.ResManager:GetTextAsset(key) end

---The material of the key, loaded here and now; nil when it fails.
---@param key string
---@return Engine.Material?
function Host.ResManager:GetMaterial(key) end

---The sprite of the key, loaded here and now: a picture's, "ui/star.png", for the whole of it, or "atlas[name]", "ui/Icons[star]", for a part of an atlas; nil when it fails.
---@param key string
---@return Engine.Sprite?
function Host.ResManager:GetSprite(key) end

---The sprite of that name in the atlas of the key, loaded here and now; nil when it fails.
---@param atlasKey string
---@param spriteName string
---@return Engine.Sprite?
function Host.ResManager:GetAtlasSprite(atlasKey, spriteName) end

---The same as GetSprite, for a key of the form "atlas[name]".
---@param key string
---@return Engine.Sprite?
function Host.ResManager:GetAtlasSpriteWithName(key) end

---The clip of the key, with ".mp3" added when it lacks it, loaded here and now; nil when it fails.
---@param key string
---@return Engine.AudioClip?
function Host.ResManager:GetSound(key) end

---The object template of the key, loaded here and now; nil when it fails.
---@param key string
---@return Engine.ObjectTemplate?
function Host.ResManager:GetTemplate(key) end

---Starts loading, for good, the object template of the key or label "default" (the first template of the label); then sends the scripts "evt_loadDefautlAssetsDone", or logs "load error" when it fails.
function Host.ResManager:PreLoadAllAssets() end

---A copy of the template of the key (".prefab" added when it lacks it) in the scene, which holds its own load until it is destroyed; nil when it fails.
---@param key string
---@return Engine.SceneObject?
function Host.ResManager:GetSceneObject(key) end

---Always nil: there is no editor.
---@param key string
---@return Engine.SceneObject?
function Host.ResManager:GetSceneObjectInEditor(key) end

---An instance of the template of the key, made here and now, whose load is released when it is destroyed; nil when it fails.
---@param key string
---@return Engine.SceneObject?
function Host.ResManager:InstantiateObject(key) end

---Makes the same over the next frames, then calls callback with it, or with nil when it fails.
---@param key string
---@param callback (fun(arg1: Engine.SceneObject?))?
function Host.ResManager:InstantiateObjectAsyn(key, callback) end

---Destroys an instance that InstantiateObject made, and releases its load.
---@param instance Engine.SceneObject?
function Host.ResManager:UninstantiateObject(instance) end

---Loads the scene of the content key over the next frames, sending the scripts "evt_load_percent" with {val, name = "scene", key}; refused, with an error logged, while a scene loads.
---@param key string
function Host.ResManager:LoadSceneAsync(key) end

---Loads the scene of the content key here and now, or else the package's scene of that name; refused while a scene loads.
---@param key string
function Host.ResManager:LoadScene(key) end

---Whether a scene load that LoadSceneAsync or LoadScene started is under way.
---@return boolean
function Host.ResManager:IsLoadingScene() end

---Loads the package's scene of that name over the next frames, sending "evt_load_percent" as LoadSceneAsync does.
---@param name string
function Host.ResManager:LoadSceneAsyncOld(name) end

---Does nothing.
---@param key string
function Host.ResManager:UnloadSceneAsync(key) end

---Releases every load that it keeps.
function Host.ResManager:ReleaseHandles() end

---Releases the load of the key now, or in the next frame when nextFrame is true; a key that it does not keep does nothing.
---@param key string
---@param nextFrame? boolean
function Host.ResManager:ReleaseHandleByName(key, nextFrame) end

---Releases the loads that ReleaseHandleByName put off; the frame calls it.
function Host.ResManager:Update() end

---Unloads the assets that nothing holds any more.
function Host.ResManager:UnloadUnusedAssets() end

---The bundle file at path, opened once and kept; nil when it cannot be read.
---@param path string
---@return Engine.Bundle?
function Host.ResManager:LoadBundle(path) end

---For a sample scene: stops the tweens and unloads unused assets on its first frame.
---@class SampleScene: Engine.Component
Host.SampleScene = {}

---Loads the scene "MainScene".
function Host.SampleScene:enterMainScene() end

---Loads the scene "GameScene".
function Host.SampleScene:enterGameScene() end

---Releases every load that ResManager keeps, and runs the Lua housekeeping step.
function Host.SampleScene:releaseABHandles() end

---Runs the per-frame calls into Lua and the delayed calls; it lasts across scene loads.
---@class ScheduleManager: Engine.Component
---@field Instance ScheduleManager? Read only. The first ScheduleManager; nil when there is none.
Host.ScheduleManager = {}

---Calls cb, with no arguments, once after delay seconds of game time; it cannot be cancelled. An error when 10000 such calls have not yet ended.
---@param cb (fun())?
---@param delay number
function Host.ScheduleManager:Once(cb, delay) end

---The bridge to the app's Java side and to the attribution service; the Java side's messages reach its object, of which the first lasts for the whole run. Without a Java side (nox run without --java) and without an attribution service put in, as on a desktop, stand-ins answer, which docs/sdk.md describes: fixed device facts, and a login or share that succeeds in the next frame.
---@class SdkHelper: Engine.Component
---@field Instance SdkHelper Read only. The first SdkHelper; an error while there is none.
---@field attributionConfig Engine.AttributionConfig? Read only. How the attribution service was started; nil before AttributionLaunched.
---@field attributionID string The attribution service's device id, or the advertising id; empty while there is none.
Host.SdkHelper = {}

---Starts the social network's SDK.
function Host.SdkHelper.FBInit() end

---Logs in to the social network; the answer comes as the message FacebookToken.
function Host.SdkHelper.FBLogin() end

---Shares what the JSON describes; the answer comes as the message FacebookShareCallBack.
---@param json string
function Host.SdkHelper.FBShare(json) end

---Starts the attribution service, in the sandbox when isTest is true, at every call.
---@param isTest boolean
function Host.SdkHelper.AttributionLaunched(isTest) end

---Tracks an event with its revenue in the currency.
---@param name string
---@param revenue number
---@param currency string
function Host.SdkHelper.SetAttributionRevenueEvent(name, revenue, currency) end

---Tracks an event; context is "key,value,key,value", and a last key without a value is dropped.
---@param name string
---@param context? string
function Host.SdkHelper.SentAttributionEvent(name, context) end

---Takes the service's device id; without one it asks for the advertising id, which comes later.
function Host.SdkHelper.SetAttributionID() end

---The same as attributionID.
---@return string
function Host.SdkHelper.GetAttributionID() end

---What the service calls with a new AttributionRecord.
---@param attribution Engine.AttributionRecord
function Host.SdkHelper.AttributionChangedCallback(attribution) end

---Opens the game's page in the store.
function Host.SdkHelper.JumpGoogleReview() end

---The value of the key in the app's manifest; nil when there is none.
---@param key string?
---@return string?
function Host.SdkHelper.getMetaData(key) end

---The device's id.
---@return string?
function Host.SdkHelper.getDeviceID() end

---The device's brand.
---@return string?
function Host.SdkHelper.getBrand() end

---The device's model.
---@return string?
function Host.SdkHelper.getModel() end

---What the device says of its system.
---@return string?
function Host.SdkHelper.getOs() end

---Whether the device is a tablet.
---@return boolean
function Host.SdkHelper.isPad() end

---Always true.
---@return boolean
function Host.SdkHelper.isAndroid() end

---Always false.
---@return boolean
function Host.SdkHelper.isIos() end

---Always false.
---@return boolean
function Host.SdkHelper.isEditor() end

---Does nothing.
function Host.SdkHelper.LoginApple() end

---Does nothing.
function Host.SdkHelper.InitGame() end

---Does nothing.
function Host.SdkHelper.AttributionEvent() end

---Always empty.
---@return string
function Host.SdkHelper.GetKeyChainUser() end

---Does nothing.
---@param userId string?
---@param uuid string?
function Host.SdkHelper.SetKeyChainUser(userId, uuid) end

---Does nothing.
function Host.SdkHelper.DeleteKeyChainUser() end

---Sends an event with its argument to the app's analytics.
---@param name string?
---@param arg string?
function Host.SdkHelper:logEvent(name, arg) end

---The Java side's message: runs s as Lua, containing its errors.
---@param s string
function Host.SdkHelper:evalString(s) end

---The Java side's message: sends the scripts "evt_faceBookLogin" with the login's text.
---@param loginInfo string
function Host.SdkHelper:FacebookToken(loginInfo) end

---The Java side's message: logs the outcome of a share.
---@param result string
function Host.SdkHelper:FacebookShareCallBack(result) end

---The Java side's message: logs it and sends the scripts "evt_onActivityDestroy".
---@param info string
function Host.SdkHelper:onActivityDestroy(info) end

---The Java side's message: logs it and sends the scripts "evt_onActivityPause".
---@param info string
function Host.SdkHelper:onActivityPause(info) end

---The Java side's message: logs it and sends the scripts "evt_onActivityResume".
---@param info string
function Host.SdkHelper:onActivityResume(info) end

---Sends the scripts "evt_onLowMemory"; the system's warning does the same.
function Host.SdkHelper:onLowMemory() end

---The calls of MediationAdHelper for a second ad network, which this client does not have: every placement is capped and no ad is ready.
---@class SecondAdHelper: Engine.Object
---@field Instance SecondAdHelper Read only. The one SecondAdHelper.
---@field customs Engine.MapView<string, string> Read only. The segment values kept by SetSegmentCustoms, by key.
Host.SecondAdHelper = {}

---Does nothing.
function Host.SecondAdHelper:InitHelper() end

---Does nothing.
---@param userId string?
function Host.SecondAdHelper.SetDynamicUserId(userId) end

---Does nothing.
---@param userId string?
function Host.SecondAdHelper.SetUserId(userId) end

---Keeps the first value of each key; an empty key or value is ignored.
---@param key string?
---@param value string?
function Host.SecondAdHelper.SetSegmentCustoms(key, value) end

---Does nothing.
function Host.SecondAdHelper.SetSegment() end

---Does nothing.
function Host.SecondAdHelper:LoadRewardedVideo() end

---Always false.
---@return boolean
function Host.SecondAdHelper:IsRewardedVideoAvailable() end

---Always true.
---@param placementName? string?
---@return boolean
function Host.SecondAdHelper:IsRewardedVideoPlacementCapped(placementName) end

---Does nothing.
---@param placementName? string?
function Host.SecondAdHelper:ShowRewardedVieo(placementName) end

---Does nothing.
function Host.SecondAdHelper:LoadInterstitial() end

---Always false.
---@return boolean
function Host.SecondAdHelper:IsInterstitialReady() end

---Always true.
---@param placementName? string?
---@return boolean
function Host.SecondAdHelper:IsInterstitialPlacementCapped(placementName) end

---Does nothing.
---@param placementName? string?
function Host.SecondAdHelper:ShowInterstitial(placementName) end

---Does nothing.
---@param position? integer
---@param placementName? string?
function Host.SecondAdHelper:LoadBanner(position, placementName) end

---Always false.
---@return boolean
function Host.SecondAdHelper:IsBannerVideoAvailable() end

---Always true.
---@param placementName? string?
---@return boolean
function Host.SecondAdHelper:IsBannerPlacementCapped(placementName) end

---Does nothing.
function Host.SecondAdHelper:ShowBanner() end

---Does nothing.
function Host.SecondAdHelper:HideBanner() end

---Does nothing.
function Host.SecondAdHelper:DestroyBanner() end

---Releases the instance that the content made of a template when its object is destroyed.
---@class SelfCleanup: Engine.Component
Host.SelfCleanup = {}

---Snaps on either axis; all its pages lie at 0, and every drag eases back there.
---@class SimplePageView: PageSnapper
---@field isVertical boolean Whether it pages up and down; taken from the scroll view in the first frame.
Host.SimplePageView = {}

---Adds a page for each child of the content, to those that it has.
function Host.SimplePageView:PreparePage() end

---Goes to the page at index, from 0, at once.
---@param index integer
function Host.SimplePageView:PageTo(index) end

---Always 1.
---@return integer
function Host.SimplePageView:GetCurIndex() end

---Empties the slots of a skeleton.
---@class SkeletonHelper
Host.SkeletonHelper = {}

---Empties every slot of the UiSkeleton.
---@param graphic Engine.UiSkeleton
function Host.SkeletonHelper.RemoveAllAttachment(graphic) end

---Empties the slot of that name; nothing happens when there is none.
---@param graphic Engine.UiSkeleton
---@param name string
function Host.SkeletonHelper.RemoveAttachment(graphic, name) end

---Plays the music and the sound effects, and keeps whether each is on across runs; it lasts across scene loads.
---@class SoundManager: Engine.Component
---@field Instance SoundManager? Read only. The one SoundManager; nil when there is none.
---@field MusicPlayer Engine.AudioPlayer? The player of the music.
---@field SoundPlayer Engine.AudioPlayer? The first player of sound effects.
---@field SoundPlayer2 Engine.AudioPlayer? The second player of sound effects; while it is nil, PlaySound2 plays on the first, and StopSound2 and ChangeSound2Volume do nothing.
Host.SoundManager = {}

---Whether music is on.
---@return boolean
function Host.SoundManager:IsMusic() end

---Whether sound effects are on.
---@return boolean
function Host.SoundManager:IsSound() end

---Turns music on or off and keeps that; turning it on again plays the music last asked for.
---@param on boolean
function Host.SoundManager:SetIsMusic(on) end

---Turns sound effects on or off and keeps that; turning them off stops them.
---@param on boolean
function Host.SoundManager:SetIsSound(on) end

---Plays the clip of the key (".mp3" added when it lacks it) as the music, unless music is off; it is remembered for when music comes on.
---@param key string
function Host.SoundManager:PlayMusic(key) end

---The same, loading the clip of the full key over the next frames; a newer request made meanwhile wins.
---@param key string
function Host.SoundManager:PlayMusicAsyn(key) end

---Plays the clip of the key (".mp3" added when it lacks it) on the first player, looping when loop is true, unless sound is off.
---@param key string
---@param loop? boolean
function Host.SoundManager:PlaySound(key, loop) end

---The same on the second player.
---@param key string
---@param loop? boolean
function Host.SoundManager:PlaySound2(key, loop) end

---PlaySound, loading the clip of the full key over the next frames.
---@param key string
---@param loop? boolean
function Host.SoundManager:PlaySoundAsyn(key, loop) end

---PlaySound2, loading the clip of the full key over the next frames.
---@param key string
---@param loop? boolean
function Host.SoundManager:PlaySound2Asyn(key, loop) end

---Stops the music, and forgets it.
function Host.SoundManager:StopMusic() end

---Stops the first player.
function Host.SoundManager:StopSound() end

---Stops the second player.
function Host.SoundManager:StopSound2() end

---Sets the music's volume, from 0 to 1.
---@param volume number
function Host.SoundManager:ChangeMusicVolume(volume) end

---Sets the first player's volume, from 0 to 1.
---@param volume number
function Host.SoundManager:ChangeSoundVolume(volume) end

---Sets the second player's volume, from 0 to 1.
---@param volume number
function Host.SoundManager:ChangeSound2Volume(volume) end

---A list of sprites that ships inside a template, to be looked up by name.
---@class SpriteAtlas: Engine.Component
---@field SpriteDatas (Engine.Sprite?)[] The sprites; entries may be nil.
---@field AtlasName string The atlas's name, for the scripts.
---@field RootImage Engine.Image? An image, for the scripts.
Host.SpriteAtlas = {}

---The first sprite of that name, or nil; once found, it stays the answer whatever becomes of the list.
---@param Name string?
---@return Engine.Sprite?
function Host.SpriteAtlas:GetSpriteByName(Name) end

---Keeps sprites by name, gathered from templates and atlases; it holds no load of its own.
---@class SpriteManager: Engine.Object
---@field Instance SpriteManager Read only. The one SpriteManager.
Host.SpriteManager = {}

---For each path gathered, the names of its sprites: {[path] = {name, ...}}; the manager's own map, which follows its changes and which scripts cannot write into.
---@return Engine.MapView<string, string[]>
function Host.SpriteManager:getNames() end

---Gathers the sprites of the SpriteAtlas in the template at path (".prefab" added); a copy of it stays in the scene to keep them loaded.
---@param path string
function Host.SpriteManager:LoadSpriteFromTemplate(path) end

---Gathers the sprites of the atlas of the key, less "(Clone)" in their names; a missing atlas is logged.
---@param path string
function Host.SpriteManager:LoadSrpiteAtlas(path) end

---Forgets the sprites that path gathered.
---@param path string
function Host.SpriteManager:RemoveSrpiteAtlas(path) end

---Forgets every sprite.
function Host.SpriteManager:RemoveAll() end

---The sprite of that name; nil when there is none.
---@param name string
---@return Engine.Sprite?
function Host.SpriteManager:GetSprite(name) end

---The sprite of the key if its load finishes at once; nil otherwise.
---@param key string
---@return Engine.Sprite?
function Host.SpriteManager:GetSpriteFromRes(key) end

---Downloads the picture at url and shows it on the image, unless the image is gone or has been given another url since.
---@param image Engine.Image?
---@param url string
function Host.SpriteManager:LoadSpriteUrl(image, url) end

---Prepares the glyphs of a label for the outline shader, with an outline and an optional shadow; it works whether it is enabled or not.
---@class Text2DOutlineM: Engine.MeshEffect
---@field outlineColor Engine.Color Only kept: the outline is drawn in the material's _OutlineColor.
---@field OutlineColor Engine.Color Only kept: the outline is drawn in the material's _OutlineColor.
---@field outlineWidth number The width of the outline, in units of the canvas.
---@field OutlineWidth number The width of the outline, in units of the canvas.
---@field bUseShadow boolean Whether a shadow copy of the text is drawn beneath it.
---@field BUseShadow boolean Whether a shadow copy of the text is drawn beneath it.
---@field shadowColor Engine.Color The colour of the shadow.
---@field ShadowColor Engine.Color The colour of the shadow.
---@field shadowFontColor Engine.Color Only kept: the shadow's glyphs are drawn in shadowColor.
---@field ShadowFontColor Engine.Color Only kept: the shadow's glyphs are drawn in shadowColor.
---@field shadowOutlineColor Engine.Color Only kept: the shadow's outline is drawn in the material's _ShadowOutlineColor.
---@field ShadowOutlineColor Engine.Color Only kept: the shadow's outline is drawn in the material's _ShadowOutlineColor.
---@field shadowOutlineOffset Engine.Vector2 How far the shadow lies from the text, in units of the canvas.
---@field ShadowOutlineOffset Engine.Vector2 How far the shadow lies from the text, in units of the canvas.
---@field shadowOutlineWidth number The width of the shadow's outline, in units of the canvas.
---@field ShadowOutlineWidth number The width of the shadow's outline, in units of the canvas.
---@field bSetPreviewCanvas boolean Whether the canvas has been told to pass the shader's channels.
---@field sOutlineShader string Read only. The name of the outline shader.
Host.Text2DOutlineM = {}

---Whether there is a graphic with a material; logs what is missing.
---@return boolean
function Host.Text2DOutlineM:CheckShader() end

---Has the canvas above pass uv1 to uv3 on to the shader.
function Host.Text2DOutlineM:SetShaderChannels() end

---Takes the widths and the shadow from the material, if its shader is the outline's.
function Host.Text2DOutlineM:GetShaderParams() end

---For a tool that has changed the settings: checks the canvas, once, and reads the material again.
function Host.Text2DOutlineM:OnValidate() end

---The same as OnValidate.
function Host.Text2DOutlineM:Reset() end

---A running CRC-32; with its defaults it is the CRC of ZIP and PNG. Results are signed.
---@class Tools.webSecurity.WebCrc32Helper: Engine.Object
---@field TotalBytesRead integer Read only. How many bytes it has been fed.
---@field Crc32Result integer Read only. The CRC of what it has been fed.
---@overload fun(reverseBits?: boolean): Tools.webSecurity.WebCrc32Helper?
---@overload fun(polynomial: integer, reverseBits: boolean): Tools.webSecurity.WebCrc32Helper?
Host.Tools.webSecurity.WebCrc32Helper = {}

---The CRC of the bytes alone.
---@param buffer string
---@return integer
---@overload fun(self: Tools.webSecurity.WebCrc32Helper, input: (fun(arg1: integer))?): integer
function Host.Tools.webSecurity.WebCrc32Helper:GetCrc32(buffer) end

---The same, also handing output each block.
---@param input (fun(arg1: integer))?
---@param output (fun(arg1: string))?
---@return integer
function Host.Tools.webSecurity.WebCrc32Helper:GetCrc32AndCopy(input, output) end

---Feeds count bytes of the text from offset, counted from 0; bytes outside it are an error.
---@param block string?
---@param offset integer
---@param count integer
function Host.Tools.webSecurity.WebCrc32Helper:SlurpBlock(block, offset, count) end

---Feeds the byte n times, once unless given.
---@param b integer
---@param n? integer
function Host.Tools.webSecurity.WebCrc32Helper:UpdateCRC(b, n) end

---One step of the register value W with the byte B, least significant bit first; the helper is not changed.
---@param W integer
---@param B integer
---@return integer
function Host.Tools.webSecurity.WebCrc32Helper:ComputeCrc32(W, B) end

---The same as ComputeCrc32.
---@param W integer
---@param B integer
---@return integer
function Host.Tools.webSecurity.WebCrc32Helper:_InternalComputeCrc32(W, B) end

---Starts the CRC again.
function Host.Tools.webSecurity.WebCrc32Helper:Reset() end

---Feeds it as if a block of length bytes with that CRC came next.
---@param crc integer
---@param length integer
function Host.Tools.webSecurity.WebCrc32Helper:Combine(crc, length) end

---The 32 bits of the number in reverse order.
---@param data integer
---@return integer
function Host.Tools.webSecurity.WebCrc32Helper.ReverseBits(data) end

---A tree of records, laid out from the top down in the scroll view on its object.
---@class TreeViewControl: Engine.Component
---@field Data Engine.Map<integer, TreeViewData?> The records by id, in the order they were added; a map assigned whole keeps its order, and a table's records come in the order of their ids.
---@field Template Engine.SceneObject? The object that each top-level item is a copy of.
---@field Template2 Engine.SceneObject? The object that each nested item is a copy of.
---@field TreeItems Engine.Transform? The parent of all items.
---@field VerticalItemSpace integer For the scripts; the layout does not read it.
---@field HorizontalItemSpace integer For the scripts; the layout does not read it.
---@field ItemWidth integer For the scripts; the layout does not read it.
---@field ItemHeight integer Added to the block of each top-level item.
---@field parentVertical integer Added to the block of each top-level item.
Host.TreeViewControl = {}

---The event of a click on an item; listeners get the item's object.
---@param operation "+"|"-"
---@param listener (fun(arg1: Engine.SceneObject?))?
function Host.TreeViewControl:ClickItemEvent(operation, listener) end

---Forgets the records; the items stay until the next generation.
function Host.TreeViewControl:Reset() end

---Adds a record under the parent of that id, or at the top for -1; a record that comes before its parent is never shown.
---@param id integer
---@param Name string
---@param Comment string
---@param parentID integer
function Host.TreeViewControl:AddTreeData(id, Name, Comment, parentID) end

---Makes an item for each record, or takes the one that it had; RefreshTreeView brings them into sight.
function Host.TreeViewControl:GenerateTreeView() end

---Lays the items out.
function Host.TreeViewControl:RefreshTreeView() end

---Calls the listeners of ClickItemEvent with the item's object.
---@param item Engine.SceneObject?
function Host.TreeViewControl:ClickItem(item) end

---Always false: items have no check boxes.
---@param itemName string
---@return boolean
function Host.TreeViewControl:ItemIsCheck(itemName) end

---Always empty: items have no check boxes.
---@return string[]
function Host.TreeViewControl:ItemsIsCheck() end

---One record of a tree, shared so that a script can change it in place.
---@class TreeViewData: Engine.Object
---@field id integer Its id.
---@field playerName string The name that its item shows, in the label of the item's child "playerName".
---@field Comment string The text that its item shows in its TreeViewText.
---@field ParentID integer The id of its parent; -1 for none.
---@overload fun(): TreeViewData?
---@overload fun(id: integer, Name: string, Comment: string, ParentID: integer): TreeViewData?
Host.TreeViewData = {}

---Shows one record of a tree view, places its children and folds them away; its object has the children "playerName", "ContentVertical" and "ContextButton".
---@class TreeViewItem: Engine.Component
---@field Controler TreeViewControl? The tree view.
---@field IsExpanding boolean Whether its subtree is unfolded.
---@field showMoreTextBt Engine.Transform? Placed under a top-level item's subtree while it is folded.
---@field foldBackTextBt Engine.Transform? Placed under a top-level item's subtree while it is unfolded.
---@field headIcon Engine.Component? For the scripts.
---@field line Engine.Component? For the scripts.
---@field TreeViewText Engine.Label? The label that shows the record's Comment; the record's name goes to the child "playerName".
---@field HorizontalItemSpace integer The indentation of one level.
---@field verticalExpand integer Added to the height of the content.
---@field treeViewData TreeViewData? The record that it shows.
---@field parentID integer The id of its parent record; -1 for a top-level item.
---@field localPos Engine.Vector3 Read only. Where it was placed last.
---@field renderYPos integer Read only. Where its last child was placed.
---@field renderIndex integer Read only. Which child is placed next.
---@field nextY integer Read only. For a top-level item, minus the height of its block.
Host.TreeViewItem = {}

---Shows the record.
---@param treeViewData TreeViewData?
function Host.TreeViewItem:SetItemData(treeViewData) end

---Folds or unfolds the subtree.
function Host.TreeViewItem:ContextButtonClick() end

---The height of its own content.
---@return integer
function Host.TreeViewItem:GetTreeViewHeight() end

---The height of its subtree; folded children count too, since a folded subtree keeps its space.
---@param debug? boolean
---@return integer
function Host.TreeViewItem:GetAllChildViewHeight(debug) end

---Places the item, and starts the placing of its children anew.
---@param lPos Engine.Vector3
---@param nextY integer
function Host.TreeViewItem:SetLocalPos(lPos, nextY) end

---The y of the next child.
---@return integer
function Host.TreeViewItem:getChildyindex() end

---Places the fold and unfold buttons under the subtree.
---@param allChildHeight? number
function Host.TreeViewItem:SetShowTextBtPos(allChildHeight) end

---Its depth, from 0 at the top.
---@return integer
function Host.TreeViewItem:GetHierarchy() end

---Sets its depth.
---@param hierarchy integer
function Host.TreeViewItem:SetHierarchy(hierarchy) end

---Its parent item; nil for a top-level one.
---@return TreeViewItem?
function Host.TreeViewItem:GetParent() end

---Sets its parent item; one that would make it its own ancestor is an error.
---@param parent TreeViewItem?
function Host.TreeViewItem:SetParent(parent) end

---Adds a child item; one that would make it its own ancestor is an error.
---@param child TreeViewItem
function Host.TreeViewItem:AddChildren(child) end

---Forgets its children.
function Host.TreeViewItem:RemoveAllChildren() end

---Forgets that child.
---@param child TreeViewItem?
---@overload fun(self: TreeViewItem, index: integer)
function Host.TreeViewItem:RemoveChildren(child) end

---How many children it has.
---@return integer
function Host.TreeViewItem:GetChildrenNumber() end

---The child at index, from 0; nil when there is none.
---@param index integer
---@return TreeViewItem?
function Host.TreeViewItem:GetChildrenByIndex(index) end

---Always 0.
---@return integer
function Host.TreeViewItem:getSeconChildindex() end

---An example of a listener for ClickItemEvent.
---@class TreeViewTest: Engine.Component
Host.TreeViewTest = {}

---Logs the text of the item's child "TreeViewText".
---@param item Engine.SceneObject
function Host.TreeViewTest:CallBack(item) end

---Functions with which scripts set up tweens and sequences.
---@class TweenHelper
Host.TweenHelper = {}

---Sets the function called, with no arguments, once when the delay is over.
---@param t Engine.Tween
---@param cb (fun())?
function Host.TweenHelper.TweenOnStart(t, cb) end

---Sets the function called, with no arguments, when it completes.
---@param t Engine.Tween
---@param cb (fun())?
function Host.TweenHelper.TweenOnComplete(t, cb) end

---Sets the function called, with no arguments, at the end of each pass.
---@param t Engine.Tween
---@param cb (fun())?
function Host.TweenHelper.TweenOnStepComplete(t, cb) end

---Sets the function called, with no arguments, in each frame that it moves.
---@param t Engine.Tween
---@param cb (fun())?
function Host.TweenHelper.TweenOnUpdate(t, cb) end

---Sets the number of passes, -1 for no end, and how each follows the last.
---@param t Engine.Tween
---@param count integer
---@param tp Engine.LoopType
function Host.TweenHelper.TweenLoop(t, count, tp) end

---Sets the Ease of its movement.
---@param t Engine.Tween
---@param e Engine.Ease
function Host.TweenHelper.TweenEase(t, e) end

---Sets the seconds before it begins.
---@param t Engine.Tween
---@param e number
function Host.TweenHelper.TweenDelay(t, e) end

---Ties it to the life of the object, as the LinkBehaviour says.
---@param t Engine.Tween
---@param obj Engine.SceneObject
---@param b Engine.LinkBehaviour
function Host.TweenHelper.TweenLink(t, obj, b) end

---Sets the function called, with no arguments, once when the delay is over.
---@param t Engine.Sequence
---@param cb (fun())?
function Host.TweenHelper.TweenSeqOnStart(t, cb) end

---Sets the function called, with no arguments, when it completes.
---@param t Engine.Sequence
---@param cb (fun())?
function Host.TweenHelper.TweenSeqOnComplete(t, cb) end

---Sets the function called, with no arguments, at the end of each pass.
---@param t Engine.Sequence
---@param cb (fun())?
function Host.TweenHelper.TweenSeqOnStepComplete(t, cb) end

---Sets the function called, with no arguments, in each frame that it moves.
---@param t Engine.Sequence
---@param cb (fun())?
function Host.TweenHelper.TweenSeqOnUpdate(t, cb) end

---Sets the number of passes, -1 for no end, and how each follows the last.
---@param t Engine.Sequence
---@param count integer
---@param tp Engine.LoopType
function Host.TweenHelper.TweenSeqLoop(t, count, tp) end

---Sets the Ease of its movement.
---@param t Engine.Sequence
---@param e Engine.Ease
function Host.TweenHelper.TweenSeqEase(t, e) end

---Sets the seconds before it begins.
---@param t Engine.Sequence
---@param e number
function Host.TweenHelper.TweenSeqDelay(t, e) end

---Ties it to the life of the object, as the LinkBehaviour says.
---@param t Engine.Sequence
---@param obj Engine.SceneObject
---@param b Engine.LinkBehaviour
function Host.TweenHelper.TweenSeqLink(t, obj, b) end

---Appends a call of the function, with no arguments, to the sequence.
---@param t Engine.Sequence
---@param cb (fun())?
function Host.TweenHelper.TweenOnCallback(t, cb) end

---A tween from a number to another over dt seconds, which calls cb with the value in each frame.
---@param from number
---@param to number
---@param dt number
---@param cb (fun(arg1: number))?
---@return Engine.Tweener?
function Host.TweenHelper.TweenToFloat(from, to, dt, cb) end

---The same for a Vector3.
---@param from Engine.Vector3
---@param to Engine.Vector3
---@param dt number
---@param cb (fun(arg1: Engine.Vector3))?
---@return Engine.Vector3Tweener?
function Host.TweenHelper.TweenToVector3(from, to, dt, cb) end

---The same for a Color.
---@param from Engine.Color
---@param to Engine.Color
---@param dt number
---@param cb (fun(arg1: Engine.Color))?
---@return Engine.Tweener?
function Host.TweenHelper.TweenToColor(from, to, dt, cb) end

---Kills the tweens of that id.
---@param id string
function Host.TweenHelper.KillById(id) end

---Watches the clicks and drags on an overlay, and hands the pointer's events on to what lies beneath it, which gets them as it would were the overlay not there, but for a drag: at its start what lies beneath is released, and no click is handed on while it lasts. Another overlay beneath takes what is handed on whole.
---@class UIPassEvent: Engine.Component
---@field onBeginDrag Engine.Event The event of the start of a drag; listeners get the object and the PointerEvent.
---@field onEndDrag Engine.Event The event of the end of a drag; listeners get the object and the PointerEvent.
---@field onClick Engine.Event The event of a click; listeners get the object and the PointerEvent.
Host.UIPassEvent = {}

---The object's watcher, which is added when it has none; nil for nil.
---@param go Engine.SceneObject?
---@return UIPassEvent?
function Host.UIPassEvent.Get(go) end

---Turns the events of an animation into the scripts' event "evt_AnimatorEvent".
---@class UiAnimationEvent: Engine.Component
Host.UiAnimationEvent = {}

---Sends the scripts nox.emit("evt_AnimatorEvent", eventName).
---@param eventName string
function Host.UiAnimationEvent:AnimEvent(eventName) end

---A dropdown whose list scripts can reach, and that lets the tap that closes it through.
---@class UiDropDownExtend: Engine.Dropdown
---@field dropdownList Engine.SceneObject? The open list's object; nil while the list is closed.
Host.UiDropDownExtend = {}

---The child at index of the content of the list's scroll view, where 0 is the item template; nil when there is none.
---@param index integer
---@return Engine.SceneObject?
function Host.UiDropDownExtend:GetListItem(index) end

---Fits the canvases to the screen's shape.
---@class UiManager: Engine.Object
---@field Instance UiManager Read only. The one UiManager; its first reading works out the match value.
Host.UiManager = {}

---Makes the match value 1, to fit heights, when the screen is less than twice as high as it is wide (its height divided by its width in whole numbers is at most 1); otherwise it leaves it.
function Host.UiManager:SetScreenMatchValue() end

---Only logs "[UiManager] showUI" followed by the name.
---@param name string
function Host.UiManager:showUI(name) end

---Gives the canvas scaler on that object the match value; nil or an object without one does nothing.
---@param canvas Engine.SceneObject?
function Host.UiManager:ResetScreenMatch(canvas) end

---Has the cameras of the screen draw at these shares of its width and height, from 0 to 1; the overlay stays sharp.
---@param widthScale number
---@param heightScale number
function Host.UiManager.ResizeBuffers(widthScale, heightScale) end

---A scroll view that tells when a drag ends.
---@class UiScrollRectExtend: Engine.ScrollView
---@field dargEnd (fun())? The function called, with no arguments, at the end of each drag; nil for none.
Host.UiScrollRectExtend = {}
Host.UiScrollRectExtend.MovementType = Host.Engine.MovementType
Host.UiScrollRectExtend.ScrollbarVisibility = Host.Engine.ScrollbarVisibility

---Makes cb the function called, with no arguments, at the end of each drag, in place of the one before: despite its name it adds none beside it; nil for none.
---@param cb (fun())?
function Host.UiScrollRectExtend:AddDragEnd(cb) end

---Passes every change of the toggle beside it on to tgCbEvent, in the form that UiView:OnLuaToggle2 takes.
---@class UiToggleCallback: Engine.Component
---@field tgCbEvent Engine.Event The event of a change of the toggle; listeners get this object and luaFunc, and read the state from the toggle.
---@field luaFunc string The text that tgCbEvent passes.
Host.UiToggleCallback = {}

---A LuaObject that is bound, started and destroyed through the scripts' table UiManager; its clicks call UiManager:onLuaClick, and an error there reaches the caller.
---@class UiView: LuaObject
Host.UiView = {}

---For a toggle's listeners: calls UiManager:onLuaClick with the first part of luaFunc, the state of the selected object's toggle and the part after ";", if any.
---@param luaFunc string
function Host.UiView:OnLuaToggle(luaFunc) end

---The same about obj, whose toggle gives the state: false when it has none.
---@param obj Engine.SceneObject?
---@param luaFunc string
function Host.UiView:OnLuaToggle2(obj, luaFunc) end

---General helpers; failures are errors. A yaw is in radians, from z towards x, with y up.
---@class Util
---@field Epsilon number Read only. The tolerance of FloatEQ: 0.000001.
Host.Util = {}

---The text as 16-bit units, two bytes each, low byte first; empty for an empty text.
---@param str string
---@return string
function Host.Util.GetBytes(str) end

---The MD5 of GetBytes(str), in lower-case hex; an empty text is an error.
---@param str string
---@return string
function Host.Util.Md5(str) end

---A hash of the text's 16-bit units, the same in every run; an empty text is an error.
---@param str string
---@return integer
function Host.Util.GetHashCode(str) end

---GetHashCode in lower-case hex.
---@param str string
---@return string
function Host.Util.GetHashString(str) end

---The MD5 of the file's bytes, in lower-case hex.
---@param file string
---@return string
function Host.Util.Md5File(file) end

---The number of bytes in the largest unit below it, with two decimals: "1.50KB".
---@param size number
---@return string
function Host.Util.GetFileSizeString(size) end

---The number whose 64 bits of double precision are the integer's.
---@param value integer
---@return number
function Host.Util.TransferToFloat(value) end

---The 64 bits of the number in double precision, as an integer.
---@param value number
---@return integer
function Host.Util.TransferToInt64(value) end

---Whether the numbers are within Epsilon of each other.
---@param x number
---@param v number
---@return boolean
function Host.Util.FloatEQ(x, v) end

---Shuffles the elements from startIndex to endIndex, counted from 0 (to the last unless given), so that each leaves its place.
---@param array table?
---@param startIndex integer
---@param endIndex? integer?
function Host.Util.RandomArray(array, startIndex, endIndex) end

---Appends the elements of list to src.
---@param src table?
---@param list table?
function Host.Util.AddList(src, list) end

---Calls the function with each key and value of the table.
---@param dict table?
---@param EnumeratorFunc function?
function Host.Util.Forecah(dict, EnumeratorFunc) end

---The value under the key, or defaultValue when there is none.
---@param dict table?
---@param key any
---@param defaultValue? any
---@return any
function Host.Util.GetValue(dict, key, defaultValue) end

---The distance in the x-y plane.
---@param Pos1 Engine.Vector3
---@param Pos2 Engine.Vector3
---@return number
function Host.Util.Distance2D(Pos1, Pos2) end

---The square of the distance.
---@param lhs Engine.Vector3
---@param rhs Engine.Vector3
---@return number
function Host.Util.DistanceSQ(lhs, rhs) end

---The square of the distance in the x-z plane.
---@param lhs Engine.Vector3
---@param rhs Engine.Vector3
---@return number
function Host.Util.DistanceSQ2D(lhs, rhs) end

---The same as DistanceSQ2D.
---@param srcPos Engine.Vector3
---@param dstPos Engine.Vector3
---@return number
function Host.Util.CalcuDistanceSqr2D(srcPos, dstPos) end

---The difference P1 - P2 in the x-z plane, y 0.
---@param P1 Engine.Vector3
---@param P2 Engine.Vector3
---@return Engine.Vector3
function Host.Util.Get2DDirection(P1, P2) end

---The yaw of a direction, in radians from z towards x, from -π/2 to 3π/2.
---@param direction Engine.Vector3
---@return number
---@overload fun(rotation: Engine.Quaternion): number
function Host.Util.TranslateToYaw(direction) end

---The same as TranslateToYaw of a direction.
---@param Dir Engine.Vector3
---@return number
function Host.Util.VecToYaw(Dir) end

---The rotation by the yaw, in radians, about y.
---@param yaw number
---@return Engine.Quaternion
function Host.Util.TranslateToQuaternion(yaw) end

---The direction of the yaw, in radians: (sin, 0, cos).
---@param yaw number
---@return Engine.Vector3
function Host.Util.TranslateToVector(yaw) end

---The same as TranslateToVector.
---@param yaw number
---@return Engine.Vector3
function Host.Util.YawToVec(yaw) end

---The angle between the vectors, in degrees; 0 when either is zero.
---@param lhs Engine.Vector3
---@param rhs Engine.Vector3
---@return number
function Host.Util.GetIncludedAngle(lhs, rhs) end

---The vector turned about y by the angle, in degrees.
---@param v Engine.Vector3
---@param fAngle number
---@return Engine.Vector3
function Host.Util.GetRotateVector(v, fAngle) end

---A random point near the transform: on x and on z it moves each way by between StartPoint and Offset.
---@param Target Engine.Transform
---@param StartPoint? number
---@param Offset? number
---@return Engine.Vector3
function Host.Util.GetRandonPointFromHorizontal(Target, StartPoint, Offset) end

---The descendant of that name, at any depth, or only among the children when IsDepth is false; nil when there is none.
---@param Parent Engine.SceneObject
---@param ChildName string
---@param IsDepth? boolean
---@return Engine.SceneObject?
---@overload fun(tr: Engine.Transform, name: string): Engine.Transform?
---@overload fun(go: Engine.SceneObject, name: string, type: string|table): Engine.Component?
---@overload fun(go: Engine.SceneObject, name: string, type: "BezierAction"|BezierAction): BezierAction?
---@overload fun(go: Engine.SceneObject, name: string, type: "BezierLine"|BezierLine): BezierLine?
---@overload fun(go: Engine.SceneObject, name: string, type: "ButtonEx"|ButtonEx): ButtonEx?
---@overload fun(go: Engine.SceneObject, name: string, type: "CellNew"|CellNew): CellNew?
---@overload fun(go: Engine.SceneObject, name: string, type: "ClickPlayAnimation"|ClickPlayAnimation): ClickPlayAnimation?
---@overload fun(go: Engine.SceneObject, name: string, type: "CurvedText"|CurvedText): CurvedText?
---@overload fun(go: Engine.SceneObject, name: string, type: "DeclaringReferences"|DeclaringReferences): DeclaringReferences?
---@overload fun(go: Engine.SceneObject, name: string, type: "DropDownCustom"|DropDownCustom): DropDownCustom?
---@overload fun(go: Engine.SceneObject, name: string, type: "DynamicLightningBoltItem"|DynamicLightningBoltItem): DynamicLightningBoltItem?
---@overload fun(go: Engine.SceneObject, name: string, type: "EaseAction"|EaseAction): EaseAction?
---@overload fun(go: Engine.SceneObject, name: string, type: "EventTriggerListener"|EventTriggerListener): EventTriggerListener?
---@overload fun(go: Engine.SceneObject, name: string, type: "GameMain"|GameMain): GameMain?
---@overload fun(go: Engine.SceneObject, name: string, type: "GameScene"|GameScene): GameScene?
---@overload fun(go: Engine.SceneObject, name: string, type: "HandleCleanup"|HandleCleanup): HandleCleanup?
---@overload fun(go: Engine.SceneObject, name: string, type: "HeroPool"|HeroPool): HeroPool?
---@overload fun(go: Engine.SceneObject, name: string, type: "HttpManager"|HttpManager): HttpManager?
---@overload fun(go: Engine.SceneObject, name: string, type: "I18Img"|I18Img): I18Img?
---@overload fun(go: Engine.SceneObject, name: string, type: "I18N"|I18N): I18N?
---@overload fun(go: Engine.SceneObject, name: string, type: "InventCarouselView"|InventCarouselView): InventCarouselView?
---@overload fun(go: Engine.SceneObject, name: string, type: "InventListCell"|InventListCell): InventListCell?
---@overload fun(go: Engine.SceneObject, name: string, type: "InventListView"|InventListView): InventListView?
---@overload fun(go: Engine.SceneObject, name: string, type: "InventLoader"|InventLoader): InventLoader?
---@overload fun(go: Engine.SceneObject, name: string, type: "InventTLoader"|InventTLoader): InventTLoader?
---@overload fun(go: Engine.SceneObject, name: string, type: "LobbyScrollRect"|LobbyScrollRect): LobbyScrollRect?
---@overload fun(go: Engine.SceneObject, name: string, type: "LuaCallback"|LuaCallback): LuaCallback?
---@overload fun(go: Engine.SceneObject, name: string, type: "LuaClick"|LuaClick): LuaClick?
---@overload fun(go: Engine.SceneObject, name: string, type: "LuaCollider"|LuaCollider): LuaCollider?
---@overload fun(go: Engine.SceneObject, name: string, type: "LuaComponent"|LuaComponent): LuaComponent?
---@overload fun(go: Engine.SceneObject, name: string, type: "LuaJobScript"|LuaJobScript): LuaJobScript?
---@overload fun(go: Engine.SceneObject, name: string, type: "LuaObject"|LuaObject): LuaObject?
---@overload fun(go: Engine.SceneObject, name: string, type: "LuaThreadScript"|LuaThreadScript): LuaThreadScript?
---@overload fun(go: Engine.SceneObject, name: string, type: "LuaTouch"|LuaTouch): LuaTouch?
---@overload fun(go: Engine.SceneObject, name: string, type: "LuaWorker"|LuaWorker): LuaWorker?
---@overload fun(go: Engine.SceneObject, name: string, type: "MirrorImage"|MirrorImage): MirrorImage?
---@overload fun(go: Engine.SceneObject, name: string, type: "CircleGuide"|Module.Guide.CircleGuide): Module.Guide.CircleGuide?
---@overload fun(go: Engine.SceneObject, name: string, type: "GuideBase"|Module.Guide.GuideBase): Module.Guide.GuideBase?
---@overload fun(go: Engine.SceneObject, name: string, type: "GuideController"|Module.Guide.GuideController): Module.Guide.GuideController?
---@overload fun(go: Engine.SceneObject, name: string, type: "GuideDragHelper"|Module.Guide.GuideDragHelper): Module.Guide.GuideDragHelper?
---@overload fun(go: Engine.SceneObject, name: string, type: "RectGuide"|Module.Guide.RectGuide): Module.Guide.RectGuide?
---@overload fun(go: Engine.SceneObject, name: string, type: "MoveAction"|MoveAction): MoveAction?
---@overload fun(go: Engine.SceneObject, name: string, type: "PageSnapper"|PageSnapper): PageSnapper?
---@overload fun(go: Engine.SceneObject, name: string, type: "PageView"|PageView): PageView?
---@overload fun(go: Engine.SceneObject, name: string, type: "PassClick"|PassClick): PassClick?
---@overload fun(go: Engine.SceneObject, name: string, type: "RankScrollRect"|RankScrollRect): RankScrollRect?
---@overload fun(go: Engine.SceneObject, name: string, type: "SampleScene"|SampleScene): SampleScene?
---@overload fun(go: Engine.SceneObject, name: string, type: "ScheduleManager"|ScheduleManager): ScheduleManager?
---@overload fun(go: Engine.SceneObject, name: string, type: "SdkHelper"|SdkHelper): SdkHelper?
---@overload fun(go: Engine.SceneObject, name: string, type: "SelfCleanup"|SelfCleanup): SelfCleanup?
---@overload fun(go: Engine.SceneObject, name: string, type: "SimplePageView"|SimplePageView): SimplePageView?
---@overload fun(go: Engine.SceneObject, name: string, type: "SoundManager"|SoundManager): SoundManager?
---@overload fun(go: Engine.SceneObject, name: string, type: "SpriteAtlas"|SpriteAtlas): SpriteAtlas?
---@overload fun(go: Engine.SceneObject, name: string, type: "Text2DOutlineM"|Text2DOutlineM): Text2DOutlineM?
---@overload fun(go: Engine.SceneObject, name: string, type: "TreeViewControl"|TreeViewControl): TreeViewControl?
---@overload fun(go: Engine.SceneObject, name: string, type: "TreeViewItem"|TreeViewItem): TreeViewItem?
---@overload fun(go: Engine.SceneObject, name: string, type: "TreeViewTest"|TreeViewTest): TreeViewTest?
---@overload fun(go: Engine.SceneObject, name: string, type: "UIPassEvent"|UIPassEvent): UIPassEvent?
---@overload fun(go: Engine.SceneObject, name: string, type: "UiAnimationEvent"|UiAnimationEvent): UiAnimationEvent?
---@overload fun(go: Engine.SceneObject, name: string, type: "UiDropDownExtend"|UiDropDownExtend): UiDropDownExtend?
---@overload fun(go: Engine.SceneObject, name: string, type: "UiScrollRectExtend"|UiScrollRectExtend): UiScrollRectExtend?
---@overload fun(go: Engine.SceneObject, name: string, type: "UiToggleCallback"|UiToggleCallback): UiToggleCallback?
---@overload fun(go: Engine.SceneObject, name: string, type: "UiView"|UiView): UiView?
---@overload fun(go: Engine.SceneObject, name: string, type: "Animator"|Engine.Animator): Engine.Animator?
---@overload fun(go: Engine.SceneObject, name: string, type: "AudioPlayer"|Engine.AudioPlayer): Engine.AudioPlayer?
---@overload fun(go: Engine.SceneObject, name: string, type: "Body2D"|Engine.Body2D): Engine.Body2D?
---@overload fun(go: Engine.SceneObject, name: string, type: "BoxCollider"|Engine.BoxCollider): Engine.BoxCollider?
---@overload fun(go: Engine.SceneObject, name: string, type: "Button"|Engine.Button): Engine.Button?
---@overload fun(go: Engine.SceneObject, name: string, type: "Camera"|Engine.Camera): Engine.Camera?
---@overload fun(go: Engine.SceneObject, name: string, type: "Canvas"|Engine.Canvas): Engine.Canvas?
---@overload fun(go: Engine.SceneObject, name: string, type: "CanvasGroup"|Engine.CanvasGroup): Engine.CanvasGroup?
---@overload fun(go: Engine.SceneObject, name: string, type: "CanvasScaler"|Engine.CanvasScaler): Engine.CanvasScaler?
---@overload fun(go: Engine.SceneObject, name: string, type: "CarouselCell"|Engine.CarouselCell): Engine.CarouselCell?
---@overload fun(go: Engine.SceneObject, name: string, type: "CarouselView"|Engine.CarouselView): Engine.CarouselView?
---@overload fun(go: Engine.SceneObject, name: string, type: "ChildLayout"|Engine.ChildLayout): Engine.ChildLayout?
---@overload fun(go: Engine.SceneObject, name: string, type: "ClipRect"|Engine.ClipRect): Engine.ClipRect?
---@overload fun(go: Engine.SceneObject, name: string, type: "Collider"|Engine.Collider): Engine.Collider?
---@overload fun(go: Engine.SceneObject, name: string, type: "Component"|Engine.Component): Engine.Component?
---@overload fun(go: Engine.SceneObject, name: string, type: "Control"|Engine.Control): Engine.Control?
---@overload fun(go: Engine.SceneObject, name: string, type: "Dropdown"|Engine.Dropdown): Engine.Dropdown?
---@overload fun(go: Engine.SceneObject, name: string, type: "Graphic"|Engine.Graphic): Engine.Graphic?
---@overload fun(go: Engine.SceneObject, name: string, type: "GridLayout"|Engine.GridLayout): Engine.GridLayout?
---@overload fun(go: Engine.SceneObject, name: string, type: "Image"|Engine.Image): Engine.Image?
---@overload fun(go: Engine.SceneObject, name: string, type: "Label"|Engine.Label): Engine.Label?
---@overload fun(go: Engine.SceneObject, name: string, type: "LayoutSize"|Engine.LayoutSize): Engine.LayoutSize?
---@overload fun(go: Engine.SceneObject, name: string, type: "LineView"|Engine.LineView): Engine.LineView?
---@overload fun(go: Engine.SceneObject, name: string, type: "MeshEffect"|Engine.MeshEffect): Engine.MeshEffect?
---@overload fun(go: Engine.SceneObject, name: string, type: "MeshView"|Engine.MeshView): Engine.MeshView?
---@overload fun(go: Engine.SceneObject, name: string, type: "ParticleEmitter"|Engine.ParticleEmitter): Engine.ParticleEmitter?
---@overload fun(go: Engine.SceneObject, name: string, type: "ScrollView"|Engine.ScrollView): Engine.ScrollView?
---@overload fun(go: Engine.SceneObject, name: string, type: "Scrollbar"|Engine.Scrollbar): Engine.Scrollbar?
---@overload fun(go: Engine.SceneObject, name: string, type: "SizeFitter"|Engine.SizeFitter): Engine.SizeFitter?
---@overload fun(go: Engine.SceneObject, name: string, type: "Slider"|Engine.Slider): Engine.Slider?
---@overload fun(go: Engine.SceneObject, name: string, type: "SnapScroller"|Engine.SnapScroller): Engine.SnapScroller?
---@overload fun(go: Engine.SceneObject, name: string, type: "SphereCollider"|Engine.SphereCollider): Engine.SphereCollider?
---@overload fun(go: Engine.SceneObject, name: string, type: "SpriteView"|Engine.SpriteView): Engine.SpriteView?
---@overload fun(go: Engine.SceneObject, name: string, type: "StackLayout"|Engine.StackLayout): Engine.StackLayout?
---@overload fun(go: Engine.SceneObject, name: string, type: "TextureImage"|Engine.TextureImage): Engine.TextureImage?
---@overload fun(go: Engine.SceneObject, name: string, type: "Toggle"|Engine.Toggle): Engine.Toggle?
---@overload fun(go: Engine.SceneObject, name: string, type: "ToggleGroup"|Engine.ToggleGroup): Engine.ToggleGroup?
---@overload fun(go: Engine.SceneObject, name: string, type: "TrackControl"|Engine.TrackControl): Engine.TrackControl?
---@overload fun(go: Engine.SceneObject, name: string, type: "Transform"|Engine.Transform): Engine.Transform?
---@overload fun(go: Engine.SceneObject, name: string, type: "UiComponent"|Engine.UiComponent): Engine.UiComponent?
---@overload fun(go: Engine.SceneObject, name: string, type: "UiParticles"|Engine.UiParticles): Engine.UiParticles?
---@overload fun(go: Engine.SceneObject, name: string, type: "UiSkeleton"|Engine.UiSkeleton): Engine.UiSkeleton?
---@overload fun(go: Engine.SceneObject, name: string, type: "UiTransform"|Engine.UiTransform): Engine.UiTransform?
---@overload fun(go: Engine.SceneObject, name: string, type: "WorldRenderer"|Engine.WorldRenderer): Engine.WorldRenderer?
function Host.Util.GetChildByName(Parent, ChildName, IsDepth) end

---Calls callback with each descendant's transform, each before its children, until it answers false; answers false when it stopped.
---@param transform Engine.Transform
---@param callback (fun(arg1: Engine.Transform?))?
---@return boolean
function Host.Util.Traversal(transform, callback) end

---Sets the layer of the object and of all below it.
---@param go Engine.SceneObject
---@param layer integer
function Host.Util.ChangeLayer(go, layer) end

---The topmost ancestor, or the transform itself.
---@param transform Engine.Transform
---@return Engine.Transform
function Host.Util.GetRoot(transform) end

---The path of the object, "/A/B/C", down from below root, or from the top for nil.
---@param go Engine.SceneObject
---@param root? Engine.SceneObject?
---@return string
function Host.Util.GetFullName(go, root) end

---A copy of the object, in the scene, with the original's own name.
---@param template Engine.SceneObject
---@return Engine.SceneObject
---@overload fun(template: Engine.Component): Engine.Component?
---@overload fun(template: Engine.SceneObject, position: Engine.Vector3, rotation: Engine.Quaternion): Engine.SceneObject
function Host.Util.Instantiate(template) end

---Destroys the object or component after Time seconds of game time, or at once for 0.
---@param obj Engine.Object?
---@param Time? number
function Host.Util.Destroy(obj, Time) end

---Destroys it now; IsReal permits destroying an asset.
---@param Obj Engine.Object?
---@param IsReal? boolean
function Host.Util.DestroyImmediate(Obj, IsReal) end

---Calls action with the path of every file below the folder, at any depth, whose path holds a match of the regular expression, in RE2's syntax (as Perl's, without back-references or look-around); a missing folder, a pattern that RE2 cannot take, or one of more than 1024 bytes, is an error.
---@param path string
---@param pattern string
---@param action (fun(arg1: string))?
---@overload fun(path: string, action: (fun(arg1: string))?)
function Host.Util.TraversalAssets(path, pattern, action) end

---Deletes everything in the folder, and keeps the folder.
---@param path string
function Host.Util.ClearDirectory(path) end

---Moves the files directly in the folder whose names fit the pattern to dstPath; a name that is there already is an error.
---@param srcPath string
---@param pattern string
---@param dstPath string
function Host.Util.MoveFilesToDirectory(srcPath, pattern, dstPath) end

---Copies the files directly in the folder whose names fit the pattern to dstPath, in place of any there.
---@param srcPath string
---@param pattern string
---@param dstPath string
function Host.Util.CopyFilesToDirectory(srcPath, pattern, dstPath) end

---Does nothing.
---@param parent any
---@param resource any
---@param slotName any
---@param onFinished any
function Host.Util.LoadChild(parent, resource, slotName, onFinished) end

---Does nothing.
---@param fileName any
---@param obj any
function Host.Util.WriteToJsonFile(fileName, obj) end

---Always nil.
---@param file any
---@return any
function Host.Util.LoadFromJsonFile(file) end

---Helpers for the scripts: ciphers, texts, pictures, the device and geometry.
---@class Utils
Host.Utils = {}

---Sets the public key of RSAEncrypt, as PEM or its Base64 alone; a bad key is an error once the keys are in use.
---@param key string
function Host.Utils.SetRSAPublicKey(key) end

---Sets the private key of RSADecrypt, as PEM or its Base64 alone.
---@param key string
function Host.Utils.SetRSAPrivateKey(key) end

---The text enciphered, in Base64; empty, after logging, when that fails.
---@param text string
---@return string
function Host.Utils.RSAEncrypt(text) end

---The text of Base64 cipher text; empty, after logging, when that fails.
---@param text string
---@return string
function Host.Utils.RSADecrypt(text) end

---Despite its name, the text enciphered with AES-CBC under the key and iv, in Base64.
---@param content string
---@param key string
---@param iv string
---@return string
function Host.Utils.AESDecrypt(content, key, iv) end

---The MD5 of the text's bytes, in lower-case hex.
---@param text string
---@return string
function Host.Utils.GetMd5(text) end

---The CRC-32 of the text, as CRC32Cls.GetCRC32Str, in decimal.
---@param text string
---@return string
function Host.Utils.GetCRC32Str(text) end

---The text's bytes, unchanged.
---@param text string
---@return string
function Host.Utils.GetBytes(text) end

---The Base64 of the bytes, with padding.
---@param text string
---@return string
function Host.Utils.EncodeBase64(text) end

---The bytes of Base64; malformed text is an error.
---@param text string
---@return string
function Host.Utils.DecodeBase64(text) end

---The width of a text in places: two for each Chinese character, one for each of Latin-1, and none for any other; 0 for nil.
---@param text string?
---@return integer
function Host.Utils.CalculatePlaces(text) end

---Shows the text on the label, or as much of it as fits in width with "..." behind it; width is in the units of GetTextWidth, not the places of CalculatePlaces.
---@param text Engine.Label
---@param str string
---@param width integer
function Host.Utils.SetTextWithWidth(text, str, width) end

---The width that the text would take on the label.
---@param text Engine.Label
---@param str string
---@return number
function Host.Utils.GetTextWidth(text, str) end

---The height that the text would take on the label.
---@param text Engine.Label
---@param str string
---@return number
function Host.Utils.GetTextHeight(text, str) end

---Draws the camera into an opaque picture of the rectangle's size, saves it as a PNG file at path, and answers it.
---@param camera Engine.Camera
---@param rect Engine.Rect
---@param path string
---@return Engine.Texture?
function Host.Utils.CaptureCamera(camera, rect, path) end

---The same with the cameras in order.
---@param cameras (Engine.Camera?)[]
---@param rect Engine.Rect
---@param path string
---@return Engine.Texture?
function Host.Utils.CaptureCameras(cameras, rect, path) end

---Saves the texture as a PNG file, in place of any there.
---@param texture Engine.Texture
---@param path string
function Host.Utils.WriteTextureToPng(texture, path) end

---A new render texture of that size, with a depth buffer of depthBits or none; the format is not used.
---@param width integer
---@param height integer
---@param depthBits? integer
---@param format? integer
---@return Engine.RenderTexture?
function Host.Utils.GetTemporary(width, height, depthBits, format) end

---The sprite of the game's built-in resource of that name; nil when there is none.
---@param path string
---@return Engine.Sprite?
function Host.Utils.LoadSprite(path) end

---Sets the colour of the material's uniform, and sets it again in every frame for half a second.
---@param material Engine.Material
---@param name string
---@param color Engine.Color
function Host.Utils.SetMaterialColor(material, name, color) end

---Sets Renderer.qualityLevel.
---@param index integer
function Host.Utils.SetQualityLevel(index) end

---Sets Renderer.verticalBlanks: the refreshes of the display for each frame, 0 for none.
---@param count integer
function Host.Utils.SetvSyncCount(count) end

---Always "android".
---@return string
function Host.Utils.GetPlatform() end

---Always false.
---@return boolean
function Host.Utils.IsEditor() end

---Opens the address in the device's browser.
---@param url string
function Host.Utils.OpenURL(url) end

---An estimate of the bytes that the object uses, with a scene object's components.
---@param object Engine.Object
---@return integer
function Host.Utils.GetRuntimeMemorySizeLong(object) end

---The same as GetMemorySize: the Lua heap has no size apart from what it holds.
---@return integer
function Host.Utils.GetMemoryHeapSize() end

---The bytes that the main Lua state holds; 0 before it has started.
---@return integer
function Host.Utils.GetMemorySize() end

---Whether the object is nil or destroyed.
---@param object Engine.Object?
---@return boolean
function Host.Utils.IsNull(object) end

---The state of that name of the animator; nil when there is none.
---@param animation Engine.Animator?
---@param name string
---@return Engine.AnimationState?
function Host.Utils.GetAnimationState(animation, name) end

---Removes the function from the click listeners of the object's button, if it has one.
---@param go Engine.SceneObject?
---@param action (fun())?
function Host.Utils.RemoveListener(go, action) end

---Sets the layer of the direct children only.
---@param transform Engine.Transform
---@param layer integer
function Host.Utils.SetAllChildLayer(transform, layer) end

---Sets the local scale.
---@param transform Engine.Transform
---@param x number
---@param y number
---@param z number
function Host.Utils.UISetSetLocalScale(transform, x, y, z) end

---The position turned about the axis through center by angle degrees.
---@param position Engine.Vector3
---@param center Engine.Vector3
---@param axis Engine.Vector3
---@param angle number
---@return Engine.Vector3
function Host.Utils.RotateRound(position, center, axis, angle) end

---The position from the transform, along its right, up and forward directions, whatever its scale.
---@param origin Engine.Transform
---@param position Engine.Vector3
---@return Engine.Vector3
function Host.Utils.GetRelativePosition(origin, position) end

---The point of the quadratic Bezier curve at t, from 0 to 1.
---@param t number
---@param start Engine.Vector3
---@param center Engine.Vector3
---@param end_ Engine.Vector3
---@return Engine.Vector3
function Host.Utils.GetBezierPoint(t, start, center, end_) end

---Where the target shows on the canvas of uiGo, in that canvas's space.
---@param uiGo Engine.SceneObject
---@param target Engine.SceneObject
---@return Engine.Vector2
function Host.Utils.UtilsWorldToScreenPoint(uiGo, target) end

---The same point in the world.
---@param uiGo Engine.SceneObject
---@param target Engine.SceneObject
---@return Engine.Vector3
function Host.Utils.UtilsWorldToScreenPointToWorld(uiGo, target) end

---A random point of the unit disc, as (x, y, 0).
---@return Engine.Vector3
function Host.Utils.InsideUnitCircle() end

---Restarts Random from the seed, which gives the same sequence everywhere.
---@param seed integer
function Host.Utils.SetRandomseed(seed) end

---A random whole number from min up to but not including max; min when they are equal, and an error when min is greater.
---@param min integer
---@param max integer
---@return integer
function Host.Utils.Random(min, max) end

---The one connection to the game server: it frames requests, pairs each reply with its request, and hands replies and pushes to the scripts.
---@class WebSocketManager: Engine.Object
---@field Instance WebSocketManager Read only. The one connection.
---@field DECODE_TYPE_BYTE integer Read only. The version of a packet whose payload is bytes: 1.
---@field DECODE_TYPE_JSON integer Read only. The version of every request, and of the pushes that are delivered: 5.
Host.WebSocketManager = {}

---Sets the function called with true when the connection opens; nil for none.
---@param cb (fun(arg1: boolean))?
function Host.WebSocketManager:SetConnectCb(cb) end

---Sets the function that gets each reply and push: servant name, function name, JSON payload, packet type and request id; nil for none.
---@param cb (fun(arg1: string, arg2: string, arg3: string, arg4: integer, arg5: integer))?
function Host.WebSocketManager:SetRecvCb(cb) end

---Sets the function called with the close code and reason when the connection closes; nil for none.
---@param cb (fun(arg1: integer, arg2: string))?
function Host.WebSocketManager:SetCloseCb(cb) end

---Sets the function called with the error text when the connection fails; nil for none.
---@param cb (fun(arg1: string))?
function Host.WebSocketManager:SetErrorCb(cb) end

---Closes the present connection, without telling the scripts, and connects to the ws:// or wss:// address.
---@param url string?
function Host.WebSocketManager:ConnectedToServer(url) end

---Closes the connection; nothing happens unless it is open.
function Host.WebSocketManager:Disconnect() end

---Whether the connection is open.
---@return boolean
function Host.WebSocketManager:IsConnected() end

---0 connecting, 1 open, 2 closing, 3 closed or none.
---@return integer
function Host.WebSocketManager:State() end

---Sends a request with the JSON payload and answers its id; without an open connection the request is dropped, and no reply comes. context is keys and values in turn, separated by commas. A nil jsonData is an error, and so is a request while 10000 wait for their replies or 16 MiB wait to be sent.
---@param servantName string?
---@param funcName string?
---@param jsonData string?
---@param context string?
---@return integer
function Host.WebSocketManager:SendTars(servantName, funcName, jsonData, context) end

---Sends the text, made valid UTF-8, as one binary message, if the connection is open; an error while 16 MiB wait to be sent.
---@param msg string
function Host.WebSocketManager:SendAsync(msg) end

---Does nothing: the connection pings and delivers by itself.
function Host.WebSocketManager:Ping() end

---Does nothing: the connection pings and delivers by itself.
function Host.WebSocketManager:Pong() end

---Does nothing: the connection pings and delivers by itself.
function Host.WebSocketManager:Update() end

---Where something sits in a rectangle: a corner, the middle of an edge, or the centre.
---@enum Engine.Alignment
Host.Engine.Alignment = {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
}

---One state of one animator, with its clip.
---@class Engine.AnimationState: Engine.Object
---@field name string Read only. The state's name.
---@field length number Read only. The length of its clip, in seconds.
---@field time number Read only. How far into its clip it is, in seconds.
---@field isPlaying boolean Read only. Whether it is the state that its layer is in.
---@field speed number What multiplies the animator's speed for this state.
Host.Engine.AnimationState = {}

---Plays the clips of a controller's states, one state for each layer, later layers over earlier ones; enabling it starts the first state of each layer that is in none.
---@class Engine.Animator: Engine.Component
---@field controller Engine.AnimatorController? The controller whose states it plays; nil plays nothing.
---@field speed number How fast it plays; at 0 or less the pose stands still and no clip event is raised.
Host.Engine.Animator = {}

---Shows the state at once, at that fraction of its clip (0 unless given), on the layer, or for -1 the first layer that has it; an unknown state is logged and changes nothing.
---@param stateName string
---@param layer? integer
---@param normalizedTime? number
function Host.Engine.Animator:Play(stateName, layer, normalizedTime) end

---The state of that name; nil when the controller has none.
---@param stateName string
---@return Engine.AnimationState?
function Host.Engine.Animator:FindState(stateName) end

---An .animator file: the states that an animator can be in, and the clips that they play.
---@class Engine.AnimatorController: Engine.Asset
Host.Engine.AnimatorController = {}

---The running game: what it is, where it keeps its data, and how to end it.
---@class Engine.Application
---@field identifier string Read only. The game's identifier from game.json: "com.example.game".
---@field version string Read only. The game's version from game.json: "1.0.0".
---@field dataFolder string Read only. The persistent data folder, where the game may write.
---@field isHeadless boolean Read only. True when there is no window and no sound device, as in tests.
---@field sceneName string Read only. The name of the scene that is loaded.
---@field activeComponentCount integer Read only. How many components are active in the scene now.
---@field heapSize integer Read only. The bytes that the process has allocated and not freed.
Host.Engine.Application = {}

---Ends the run after this frame.
function Host.Engine.Application.Quit() end

---Something loaded from a file and shared: it lasts as long as anything holds it, and every load of its key gives the same object meanwhile.
---@class Engine.Asset: Engine.Object
---@field liveHandleCount integer Read only. How many loads have not been released.
---@field name string The file's name, without folder or ending.
Host.Engine.Asset = {}

---What a load of all of a label's assets gives.
---@class Engine.AssetList: Engine.Object
---@field assets (Engine.Object?)[] Read only. The assets, in the order of the label.
Host.Engine.AssetList = {}

---The key of an asset, as a field that a scene file sets with {"asset": KEY}; copied when it crosses into or out of Lua.
---@class Engine.AssetReference
---@field key string The asset's key: its path below content/, less the ending for .scene and .atlas.
---@overload fun(key: string): Engine.AssetReference
Host.Engine.AssetReference = {}

---An .atlas file: named sprites of one texture.
---@class Engine.Atlas: Engine.Asset
Host.Engine.Atlas = {}

---The sprite of that name; nil when there is none.
---@param name string
---@return Engine.Sprite?
function Host.Engine.Atlas:GetSprite(name) end

---All its sprites, by name.
---@return (Engine.Sprite?)[]
function Host.Engine.Atlas:GetSprites() end

---How the attribution service was started.
---@class Engine.AttributionConfig
---@field appToken string Read only. The app's token.
---@field isSandbox boolean Read only. True for the sandbox environment, false for production.
---@field isVerbose boolean Read only. Whether it logs in detail.
---@field urlStrategy string Read only. Which of the service's addresses it uses; empty for its default.
Host.Engine.AttributionConfig = {}

---Where an install came from, as the attribution service tells it; a part that it does not know is nil.
---@class Engine.AttributionRecord
---@field trackerName string? The name of the tracker.
---@field trackerToken string? The token of the tracker.
---@field network string? The ad network.
---@field campaign string? The campaign.
---@field adgroup string? The ad group.
---@field creative string? The creative.
---@field clickLabel string? The click label.
---@field adid string? The service's id of the device.
---@overload fun(): Engine.AttributionRecord
Host.Engine.AttributionRecord = {}

---An .mp3 file.
---@class Engine.AudioClip: Engine.Asset
---@field length number Read only. Its length, in seconds.
Host.Engine.AudioClip = {}

---Plays its clip, and any number of one-shots over it, while it is active and enabled; what it says of itself follows real time, with a sound device or without.
---@class Engine.AudioPlayer: Engine.Component
---@field clip Engine.AudioClip? What the next Play plays; nil for nothing.
---@field loop boolean Whether what Play started begins again at its end; looked at each time it ends.
---@field volume number From 0 to 1; a change also changes what is playing.
---@field isPlaying boolean Read only. Whether anything that it started is still playing.
Host.Engine.AudioPlayer = {}

---Starts clip from its beginning, in place of what Play started before.
function Host.Engine.AudioPlayer:Play() end

---Plays a clip once, over whatever else is playing; nil does nothing.
---@param clip Engine.AudioClip?
function Host.Engine.AudioPlayer:PlayOnce(clip) end

---Stops everything that it plays, the one-shots too.
function Host.Engine.AudioPlayer:Stop() end

---Which new tweens would play at once; scripts can name its values, but nothing acts on them.
---@enum Engine.AutoPlay
Host.Engine.AutoPlay = {
    None = 0,
    Sequences = 1,
    Tweeners = 2,
    All = 3,
}

---The axes that a tween of a vector moves, as flags; None moves all three.
---@enum Engine.AxisConstraint
Host.Engine.AxisConstraint = {
    None = 0,
    X = 1,
    Y = 2,
    Z = 4,
}

---A solid in the world's x-y plane; it follows its transform, and moves it in every fixed step. A change to its build makes the body anew.
---@class Engine.Body2D: Engine.Component
---@field gravity Engine.Vector2 The world's gravity, in units a second per second.
---@field motion Engine.BodyMotion How it moves, a BodyMotion.
---@field shape Engine.BodyShape Its shape, a BodyShape.
---@field size Engine.Vector2 The width and height of a box; a circle's diameter is the x.
---@field offset Engine.Vector2 Where its shape's centre is, from its object's origin.
---@field friction number How it grips what it slides on, from 0.
---@field bounciness number The share of its speed that it keeps in a bounce, from 0 to 1.
---@field gravityScale number The multiple of the world's gravity that pulls it.
---@field canTurn boolean Whether contacts may turn it.
---@field velocity Engine.Vector2 Its velocity, in units a second.
Host.Engine.Body2D = {}

---How a 2D body moves.
---@enum Engine.BodyMotion
Host.Engine.BodyMotion = {
    ---It stays where its transform is put.
    Static = 0,
    ---It moves at its velocity, and nothing pushes it.
    Kinematic = 1,
    ---It falls, and is pushed; only a pair with one of these collides.
    Dynamic = 2,
}

---The shape of a 2D body.
---@enum Engine.BodyShape
Host.Engine.BodyShape = {
    Box = 0,
    Circle = 1,
}

---A box that rays can hit.
---@class Engine.BoxCollider: Engine.Collider
---@field size Engine.Vector3 Its width, height and depth, in the object's space.
Host.Engine.BoxCollider = {}

---An open bundle file: a ZIP archive of asset files.
---@class Engine.Bundle: Engine.Object
---@field path string Read only. Where it was read from.
---@field files string[] Read only. The paths of the files in it.
Host.Engine.Bundle = {}

---Reads and decodes that one file of it as an asset; a missing or damaged file is an error that names it.
---@param file string
---@return Engine.Object?
function Host.Engine.Bundle:Load(file) end

---A control that calls its listeners when it is clicked.
---@class Engine.Button: Engine.Control
---@field onClick Engine.Event The event of a click: a press and release over the button with the primary pointer; listeners get no arguments.
Host.Engine.Button = {}

---A button or key as this frame sees it.
---@class Engine.ButtonState
---@field isDown boolean Read only. Whether it is held down.
---@field wentDown boolean Read only. Whether it went down in this frame.
---@field wentUp boolean Read only. Whether it came up in this frame.
Host.Engine.ButtonState = {}

---Draws the world as seen along its z axis, every frame, onto the screen or into a texture; a screen point is in pixels of that target from its bottom left.
---@class Engine.Camera: Engine.Component
---@field main Engine.Camera? Read only. The first enabled camera that draws onto the screen and has isMain; nil when there is none.
---@field isMain boolean Whether it may be Camera.main.
---@field order integer The lower is drawn first.
---@field clears Engine.CameraClear What it wipes before it draws, a CameraClear.
---@field background Engine.Color The colour that it clears to.
---@field layerMask integer A bit for each layer that it sees; -1 sees all.
---@field isOrthographic boolean Whether it draws without perspective.
---@field orthographicSize number Half the height of an orthographic view, in world units.
---@field fieldOfView number The vertical angle of a perspective view, in degrees.
---@field nearPlane number The nearest distance that it draws, in world units.
---@field farPlane number The farthest distance that it draws, in world units.
---@field target Engine.RenderTexture? The texture that it draws into; nil means the screen.
Host.Engine.Camera = {}

---Draws into the target texture now, even while disabled; it is an error when there is none.
function Host.Engine.Camera:Render() end

---The screen point of a world point, with its distance in front of the camera as z.
---@param worldPoint Engine.Vector3
---@return Engine.Vector3
function Host.Engine.Camera:WorldToScreen(worldPoint) end

---The world point at a screen point, at the distance given as its z.
---@param screenPoint Engine.Vector3
---@return Engine.Vector3
function Host.Engine.Camera:ScreenToWorld(screenPoint) end

---The ray from the near plane through a screen point.
---@param screenPoint Engine.Vector2
---@return Engine.Ray
function Host.Engine.Camera:ScreenToRay(screenPoint) end

---What a camera wipes from its target before it draws.
---@enum Engine.CameraClear
Host.Engine.CameraClear = {
    ---The colour and the depth, to its background.
    Color = 0,
    ---Only the depth.
    Depth = 1,
    ---Nothing: it draws over what is there.
    Nothing = 2,
}

---Draws the graphics of its object and of those below it, in the order of the tree; one below another takes its mode, camera and scale from the topmost.
---@class Engine.Canvas: Engine.UiComponent
---@field mode Engine.CanvasMode Where it stands, a CanvasMode; only a root's counts.
---@field camera Engine.Camera? The camera of a Camera canvas; nil makes it an overlay.
---@field planeDistance number How far in front of its camera a Camera canvas stands, in world units.
---@field sortingOrder integer Among canvases with an order of their own, the higher is drawn later and hit first.
---@field overridesSorting boolean For a canvas below another: gives it its own sortingOrder, and frees it from the clipping above.
---@field extraChannels integer The extra vertex channels that reach the shaders here and below, as bits.
---@field eventCamera Engine.Camera? Read only. The camera that screen points are seen through; nil for an overlay.
---@field pixelsPerUnit number Read only. The screen pixels that one unit of the root canvas covers.
Host.Engine.Canvas = {}

---Lays out and rebuilds every canvas now instead of before the next drawing.
function Host.Engine.Canvas.UpdateAll() end

---Fades the graphics of its object and of those below it, and can switch their input off.
---@class Engine.CanvasGroup: Engine.UiComponent
---@field alpha number The opacity that multiplies theirs, from 0 to 1.
---@field interactable boolean Whether the controls within may be used.
---@field blocksRaycasts boolean Whether pointers hit the graphics within; false lets them pass through.
Host.Engine.CanvasGroup = {}

---Where a root canvas stands.
---@enum Engine.CanvasMode
Host.Engine.CanvasMode = {
    ---It covers the screen, above all that cameras draw; its units are the screen's pixels.
    Overlay = 0,
    ---It covers the view of its camera at planeDistance in front of it; without a camera it is an overlay.
    Camera = 1,
    ---It stands where its transform puts it, for any camera to see.
    World = 2,
}

---Scales the root canvas on its object, so that a screen made for one resolution fits any other.
---@class Engine.CanvasScaler: Engine.Component
---@field referenceResolution Engine.Vector2 The width and height, in pixels, that the screen was made for.
---@field match number At 0 the canvas is as wide as the reference, at 1 as high, and between them a mix.
Host.Engine.CanvasScaler = {}

---One cell of a carousel view, which shows one item at a time.
---@class Engine.CarouselCell: Engine.Component
---@field Index integer Read only. The index of the item that it was given last, from 0; -1 before the first.
Host.Engine.CarouselCell = {}

---Places the cell: 0 is where the view begins and 1 where it ends.
---@param position number
function Host.Engine.CarouselCell:UpdatePosition(position) end

---Called with true for the cell of the expanded item, and false for the others.
---@param flag boolean
function Host.Engine.CarouselCell:HideExpandFrame(flag) end

---Shows any number of items in a pool of just enough cells to fill the view; a cell keeps its item while that is in view.
---@class Engine.CarouselView: Engine.Component
---@field scroller Engine.SnapScroller? The snap scroller whose position the view follows.
---@field cellTemplate Engine.SceneObject? The object that each cell is a copy of.
---@field cellContainer Engine.Transform? Where the cells go; nil means the view's own object.
---@field cellSpacing number The share of the view from one cell to the next.
---@field focus number Where in the view the item at the scroll position stands, from 0 to 1.
---@field loop boolean Whether the first item follows the last.
Host.Engine.CarouselView = {}

---Lays the cells out where they are, and gives each its item again.
function Host.Engine.CarouselView:Refresh() end

---Tells every cell whether it has the item at index (from 0), and each cell that is recycled later.
---@param index integer
function Host.Engine.CarouselView:ExpandCellDetail(index) end

---The base of the components that place their object's active children.
---@class Engine.ChildLayout: Engine.UiComponent
---@field padding Engine.Insets The room kept free inside each edge: left, bottom, right and top; none by default.
---@field alignment Engine.Alignment Where the children sit when they do not fill the room, an Alignment; TopLeft by default.
Host.Engine.ChildLayout = {}

---Cuts off, for the eye and for the pointer, what lies below it outside its rectangle; it clips to upright edges only.
---@class Engine.ClipRect: Engine.UiComponent
Host.Engine.ClipRect = {}

---A solid in the world that rays can hit; it turns and scales with its object.
---@class Engine.Collider: Engine.Component
---@field center Engine.Vector3 Its centre, in the object's space.
Host.Engine.Collider = {}

---A colour: red, green, blue and opacity, each from 0 to 1; copied when it crosses into or out of Lua.
---@class Engine.Color
---@field r number Red, from 0 to 1.
---@field g number Green, from 0 to 1.
---@field b number Blue, from 0 to 1.
---@field a number Opacity, from 0 (clear) to 1.
---@field white Engine.Color Read only. Opaque white.
---@field black Engine.Color Read only. Opaque black.
---@field clear Engine.Color Read only. Black of opacity 0: every component 0.
---@operator add(Engine.Color): Engine.Color
---@operator sub(Engine.Color): Engine.Color
---@operator mul(number): Engine.Color
---@operator mul(Engine.Color): Engine.Color
---@overload fun(r: number, g: number, b: number, a?: number): Engine.Color
Host.Engine.Color = {}

---The value t of the way from from to to; t is clamped to 0 to 1.
---@param from Engine.Color
---@param to Engine.Color
---@param t number
---@return Engine.Color
function Host.Engine.Color.Lerp(from, to, t) end

---The colour as six upper-case hex digits, RRGGBB; the opacity is left out.
---@return string
function Host.Engine.Color:ToHexColor() end

---A piece of behaviour on a scene object; AddComponent makes one, and a destroyed one reads as nil.
---@class Engine.Component: Engine.Object
---@field enabled boolean Whether it runs; a disabled component gets no frame callbacks and no input.
---@field isActiveAndEnabled boolean Read only. True between its enabling and disabling: it is enabled and its object is active in the scene.
---@field sceneObject Engine.SceneObject Read only. The object that it is on.
---@field transform Engine.Transform Read only. The transform of its object.
---@field name string Read only. The name of its object.
Host.Engine.Component = {}

---The first component of its object that is of the class named by type ("Button", or a class table), a subclass included; nil when there is none.
---@param type string|table
---@return Engine.Component?
---@overload fun(self: Engine.Component, type: "BezierAction"|BezierAction): BezierAction?
---@overload fun(self: Engine.Component, type: "BezierLine"|BezierLine): BezierLine?
---@overload fun(self: Engine.Component, type: "ButtonEx"|ButtonEx): ButtonEx?
---@overload fun(self: Engine.Component, type: "CellNew"|CellNew): CellNew?
---@overload fun(self: Engine.Component, type: "ClickPlayAnimation"|ClickPlayAnimation): ClickPlayAnimation?
---@overload fun(self: Engine.Component, type: "CurvedText"|CurvedText): CurvedText?
---@overload fun(self: Engine.Component, type: "DeclaringReferences"|DeclaringReferences): DeclaringReferences?
---@overload fun(self: Engine.Component, type: "DropDownCustom"|DropDownCustom): DropDownCustom?
---@overload fun(self: Engine.Component, type: "DynamicLightningBoltItem"|DynamicLightningBoltItem): DynamicLightningBoltItem?
---@overload fun(self: Engine.Component, type: "EaseAction"|EaseAction): EaseAction?
---@overload fun(self: Engine.Component, type: "EventTriggerListener"|EventTriggerListener): EventTriggerListener?
---@overload fun(self: Engine.Component, type: "GameMain"|GameMain): GameMain?
---@overload fun(self: Engine.Component, type: "GameScene"|GameScene): GameScene?
---@overload fun(self: Engine.Component, type: "HandleCleanup"|HandleCleanup): HandleCleanup?
---@overload fun(self: Engine.Component, type: "HeroPool"|HeroPool): HeroPool?
---@overload fun(self: Engine.Component, type: "HttpManager"|HttpManager): HttpManager?
---@overload fun(self: Engine.Component, type: "I18Img"|I18Img): I18Img?
---@overload fun(self: Engine.Component, type: "I18N"|I18N): I18N?
---@overload fun(self: Engine.Component, type: "InventCarouselView"|InventCarouselView): InventCarouselView?
---@overload fun(self: Engine.Component, type: "InventListCell"|InventListCell): InventListCell?
---@overload fun(self: Engine.Component, type: "InventListView"|InventListView): InventListView?
---@overload fun(self: Engine.Component, type: "InventLoader"|InventLoader): InventLoader?
---@overload fun(self: Engine.Component, type: "InventTLoader"|InventTLoader): InventTLoader?
---@overload fun(self: Engine.Component, type: "LobbyScrollRect"|LobbyScrollRect): LobbyScrollRect?
---@overload fun(self: Engine.Component, type: "LuaCallback"|LuaCallback): LuaCallback?
---@overload fun(self: Engine.Component, type: "LuaClick"|LuaClick): LuaClick?
---@overload fun(self: Engine.Component, type: "LuaCollider"|LuaCollider): LuaCollider?
---@overload fun(self: Engine.Component, type: "LuaComponent"|LuaComponent): LuaComponent?
---@overload fun(self: Engine.Component, type: "LuaJobScript"|LuaJobScript): LuaJobScript?
---@overload fun(self: Engine.Component, type: "LuaObject"|LuaObject): LuaObject?
---@overload fun(self: Engine.Component, type: "LuaThreadScript"|LuaThreadScript): LuaThreadScript?
---@overload fun(self: Engine.Component, type: "LuaTouch"|LuaTouch): LuaTouch?
---@overload fun(self: Engine.Component, type: "LuaWorker"|LuaWorker): LuaWorker?
---@overload fun(self: Engine.Component, type: "MirrorImage"|MirrorImage): MirrorImage?
---@overload fun(self: Engine.Component, type: "CircleGuide"|Module.Guide.CircleGuide): Module.Guide.CircleGuide?
---@overload fun(self: Engine.Component, type: "GuideBase"|Module.Guide.GuideBase): Module.Guide.GuideBase?
---@overload fun(self: Engine.Component, type: "GuideController"|Module.Guide.GuideController): Module.Guide.GuideController?
---@overload fun(self: Engine.Component, type: "GuideDragHelper"|Module.Guide.GuideDragHelper): Module.Guide.GuideDragHelper?
---@overload fun(self: Engine.Component, type: "RectGuide"|Module.Guide.RectGuide): Module.Guide.RectGuide?
---@overload fun(self: Engine.Component, type: "MoveAction"|MoveAction): MoveAction?
---@overload fun(self: Engine.Component, type: "PageSnapper"|PageSnapper): PageSnapper?
---@overload fun(self: Engine.Component, type: "PageView"|PageView): PageView?
---@overload fun(self: Engine.Component, type: "PassClick"|PassClick): PassClick?
---@overload fun(self: Engine.Component, type: "RankScrollRect"|RankScrollRect): RankScrollRect?
---@overload fun(self: Engine.Component, type: "SampleScene"|SampleScene): SampleScene?
---@overload fun(self: Engine.Component, type: "ScheduleManager"|ScheduleManager): ScheduleManager?
---@overload fun(self: Engine.Component, type: "SdkHelper"|SdkHelper): SdkHelper?
---@overload fun(self: Engine.Component, type: "SelfCleanup"|SelfCleanup): SelfCleanup?
---@overload fun(self: Engine.Component, type: "SimplePageView"|SimplePageView): SimplePageView?
---@overload fun(self: Engine.Component, type: "SoundManager"|SoundManager): SoundManager?
---@overload fun(self: Engine.Component, type: "SpriteAtlas"|SpriteAtlas): SpriteAtlas?
---@overload fun(self: Engine.Component, type: "Text2DOutlineM"|Text2DOutlineM): Text2DOutlineM?
---@overload fun(self: Engine.Component, type: "TreeViewControl"|TreeViewControl): TreeViewControl?
---@overload fun(self: Engine.Component, type: "TreeViewItem"|TreeViewItem): TreeViewItem?
---@overload fun(self: Engine.Component, type: "TreeViewTest"|TreeViewTest): TreeViewTest?
---@overload fun(self: Engine.Component, type: "UIPassEvent"|UIPassEvent): UIPassEvent?
---@overload fun(self: Engine.Component, type: "UiAnimationEvent"|UiAnimationEvent): UiAnimationEvent?
---@overload fun(self: Engine.Component, type: "UiDropDownExtend"|UiDropDownExtend): UiDropDownExtend?
---@overload fun(self: Engine.Component, type: "UiScrollRectExtend"|UiScrollRectExtend): UiScrollRectExtend?
---@overload fun(self: Engine.Component, type: "UiToggleCallback"|UiToggleCallback): UiToggleCallback?
---@overload fun(self: Engine.Component, type: "UiView"|UiView): UiView?
---@overload fun(self: Engine.Component, type: "Animator"|Engine.Animator): Engine.Animator?
---@overload fun(self: Engine.Component, type: "AudioPlayer"|Engine.AudioPlayer): Engine.AudioPlayer?
---@overload fun(self: Engine.Component, type: "Body2D"|Engine.Body2D): Engine.Body2D?
---@overload fun(self: Engine.Component, type: "BoxCollider"|Engine.BoxCollider): Engine.BoxCollider?
---@overload fun(self: Engine.Component, type: "Button"|Engine.Button): Engine.Button?
---@overload fun(self: Engine.Component, type: "Camera"|Engine.Camera): Engine.Camera?
---@overload fun(self: Engine.Component, type: "Canvas"|Engine.Canvas): Engine.Canvas?
---@overload fun(self: Engine.Component, type: "CanvasGroup"|Engine.CanvasGroup): Engine.CanvasGroup?
---@overload fun(self: Engine.Component, type: "CanvasScaler"|Engine.CanvasScaler): Engine.CanvasScaler?
---@overload fun(self: Engine.Component, type: "CarouselCell"|Engine.CarouselCell): Engine.CarouselCell?
---@overload fun(self: Engine.Component, type: "CarouselView"|Engine.CarouselView): Engine.CarouselView?
---@overload fun(self: Engine.Component, type: "ChildLayout"|Engine.ChildLayout): Engine.ChildLayout?
---@overload fun(self: Engine.Component, type: "ClipRect"|Engine.ClipRect): Engine.ClipRect?
---@overload fun(self: Engine.Component, type: "Collider"|Engine.Collider): Engine.Collider?
---@overload fun(self: Engine.Component, type: "Component"|Engine.Component): Engine.Component?
---@overload fun(self: Engine.Component, type: "Control"|Engine.Control): Engine.Control?
---@overload fun(self: Engine.Component, type: "Dropdown"|Engine.Dropdown): Engine.Dropdown?
---@overload fun(self: Engine.Component, type: "Graphic"|Engine.Graphic): Engine.Graphic?
---@overload fun(self: Engine.Component, type: "GridLayout"|Engine.GridLayout): Engine.GridLayout?
---@overload fun(self: Engine.Component, type: "Image"|Engine.Image): Engine.Image?
---@overload fun(self: Engine.Component, type: "Label"|Engine.Label): Engine.Label?
---@overload fun(self: Engine.Component, type: "LayoutSize"|Engine.LayoutSize): Engine.LayoutSize?
---@overload fun(self: Engine.Component, type: "LineView"|Engine.LineView): Engine.LineView?
---@overload fun(self: Engine.Component, type: "MeshEffect"|Engine.MeshEffect): Engine.MeshEffect?
---@overload fun(self: Engine.Component, type: "MeshView"|Engine.MeshView): Engine.MeshView?
---@overload fun(self: Engine.Component, type: "ParticleEmitter"|Engine.ParticleEmitter): Engine.ParticleEmitter?
---@overload fun(self: Engine.Component, type: "ScrollView"|Engine.ScrollView): Engine.ScrollView?
---@overload fun(self: Engine.Component, type: "Scrollbar"|Engine.Scrollbar): Engine.Scrollbar?
---@overload fun(self: Engine.Component, type: "SizeFitter"|Engine.SizeFitter): Engine.SizeFitter?
---@overload fun(self: Engine.Component, type: "Slider"|Engine.Slider): Engine.Slider?
---@overload fun(self: Engine.Component, type: "SnapScroller"|Engine.SnapScroller): Engine.SnapScroller?
---@overload fun(self: Engine.Component, type: "SphereCollider"|Engine.SphereCollider): Engine.SphereCollider?
---@overload fun(self: Engine.Component, type: "SpriteView"|Engine.SpriteView): Engine.SpriteView?
---@overload fun(self: Engine.Component, type: "StackLayout"|Engine.StackLayout): Engine.StackLayout?
---@overload fun(self: Engine.Component, type: "TextureImage"|Engine.TextureImage): Engine.TextureImage?
---@overload fun(self: Engine.Component, type: "Toggle"|Engine.Toggle): Engine.Toggle?
---@overload fun(self: Engine.Component, type: "ToggleGroup"|Engine.ToggleGroup): Engine.ToggleGroup?
---@overload fun(self: Engine.Component, type: "TrackControl"|Engine.TrackControl): Engine.TrackControl?
---@overload fun(self: Engine.Component, type: "Transform"|Engine.Transform): Engine.Transform?
---@overload fun(self: Engine.Component, type: "UiComponent"|Engine.UiComponent): Engine.UiComponent?
---@overload fun(self: Engine.Component, type: "UiParticles"|Engine.UiParticles): Engine.UiParticles?
---@overload fun(self: Engine.Component, type: "UiSkeleton"|Engine.UiSkeleton): Engine.UiSkeleton?
---@overload fun(self: Engine.Component, type: "UiTransform"|Engine.UiTransform): Engine.UiTransform?
---@overload fun(self: Engine.Component, type: "WorldRenderer"|Engine.WorldRenderer): Engine.WorldRenderer?
function Host.Engine.Component:GetComponent(type) end

---Starts the routine on this component, which runs its first step at once; it ends when the component is destroyed or its object goes inactive. A routine starts once: the second start is an error.
---@param routine Engine.Routine
function Host.Engine.Component:StartRoutine(routine) end

---Fades the component's alpha, or else its colour's opacity, to alpha over duration seconds.
---@param alpha number
---@param duration number
---@return Engine.Tweener?
function Host.Engine.Component:TweenFade(alpha, duration) end

---Moves the component's number field or property of that name to a value over duration seconds.
---@param name string
---@param to number
---@param duration number
---@return Engine.Tweener?
---@overload fun(self: Engine.Component, name: string, to: Engine.Vector2, duration: number): Engine.Tweener?
---@overload fun(self: Engine.Component, name: string, to: Engine.Vector3, duration: number): Engine.Vector3Tweener?
---@overload fun(self: Engine.Component, name: string, to: Engine.Color, duration: number): Engine.Tweener?
function Host.Engine.Component:TweenField(name, to, duration) end

---One body's view of its contact with another.
---@class Engine.Contact2D
---@field other Engine.SceneObject? Read only. The other body's object; nil when the contact ended because it was destroyed.
---@field point Engine.Vector2 Read only. Where they touch, in the world.
---@field normal Engine.Vector2 Read only. The direction from the other body towards this one.
---@field relativeVelocity Engine.Vector2 Read only. The other's velocity less this one's, before the step.
Host.Engine.Contact2D = {}

---The base of what can be pressed or selected: it shows its state by tinting a graphic.
---@class Engine.Control: Engine.UiComponent
---@field interactable boolean Whether it may be used; a group above it that is not interactable switches it off too.
---@field targetGraphic Engine.Graphic? The graphic that it tints; nil means the one on its own object.
---@field normalTint Engine.Color The tint while nothing happens to it.
---@field highlightedTint Engine.Color The tint while the pointer is over it, or it is selected by a key.
---@field pressedTint Engine.Color The tint while it is pressed.
---@field disabledTint Engine.Color The tint while it is not interactable.
Host.Engine.Control = {}

---Makes it the control that the keys act on.
function Host.Engine.Control:Select() end

---A number over time, through keys; before the first key and after the last it stays level. Copied when it crosses into or out of Lua.
---@class Engine.Curve
---@field endTime number Read only. The time of the last key; 0 without keys.
---@overload fun(keys: number[][]): Engine.Curve
Host.Engine.Curve = {}

---The value at the time; 0 for a curve without keys.
---@param time number
---@return number
function Host.Engine.Curve:Evaluate(time) end

---Shows one of several options, and opens a list of them to choose from.
---@class Engine.Dropdown: Engine.Control
---@field listTemplate Engine.SceneObject? An inactive object with one toggle below it, copied as the list; the toggle's object is copied for each option, and its first label shows the text.
---@field caption Engine.Label? The label that shows the chosen option.
---@field options string[] The texts of the options, in order.
---@field value integer The index of the chosen option, from 0, held within the options; setting it calls onValueChanged when it changes.
---@field onValueChanged Engine.Event The event of a choice; listeners get the index of the option, from 0.
Host.Engine.Dropdown = {}

---Opens the list: a copy of listTemplate, its child "Dropdown List", with an item "Item 0", "Item 1" and on for each option beside the toggle of the template.
function Host.Engine.Dropdown:Show() end

---Closes the list, which is destroyed at once, so that nothing held of it lasts.
function Host.Engine.Dropdown:Hide() end

---How a tween moves from its start to its end: Linear, or In, Out or InOut (slow at the start, at the end, or at both) of a family of curves.
---@enum Engine.Ease
Host.Engine.Ease = {
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    InCubic = 7,
    OutCubic = 8,
    InOutCubic = 9,
    InQuart = 10,
    OutQuart = 11,
    InOutQuart = 12,
    InQuint = 13,
    OutQuint = 14,
    InOutQuint = 15,
    InExpo = 16,
    OutExpo = 17,
    InOutExpo = 18,
    InCirc = 19,
    OutCirc = 20,
    InOutCirc = 21,
    InElastic = 22,
    OutElastic = 23,
    InOutElastic = 24,
    InBack = 25,
    OutBack = 26,
    InOutBack = 27,
    InBounce = 28,
    OutBounce = 29,
    InOutBounce = 30,
}

---Eases that are not among the named ones.
---@class Engine.EaseFactory
Host.Engine.EaseFactory = {}

---A curve that climbs from 0 to 1 in 1 to 1000 equal steps, spaced along the ease, for SetEase.
---@param steps integer
---@param ease? Engine.Ease
---@return Engine.Curve
function Host.Engine.EaseFactory.Stepped(steps, ease) end

---The fraction of the way that an ease has come at the fraction t of the time.
---@param ease Engine.Ease
---@param t number
---@return number
function Host.Engine.EaseFactory.Evaluate(ease, t) end

---A list of listeners that a member of a component calls; each listener gets the values that this event passes, which its owner's text names.
---@class Engine.Event: Engine.Object
Host.Engine.Event = {}

---Adds a function that each Invoke calls after those already there; the same function added twice is called twice.
---@param listener function?
function Host.Engine.Event:AddListener(listener) end

---Removes the last adding of this function, if any; nil or a function never added does nothing.
---@param listener function?
function Host.Engine.Event:RemoveListener(listener) end

---Removes the listeners that scripts added; those wired in the scene file stay.
function Host.Engine.Event:RemoveAllListeners() end

---Calls every listener, in order, with as many of first and second as this event passes (converted to its types; extra ones are ignored); an error in a listener ends the call and reaches the caller.
---@param first any
---@param second any
function Host.Engine.Event:Invoke(first, second) end

---A .ttf, .otf or .ttc file, for labels.
---@class Engine.Font: Engine.Asset
Host.Engine.Font = {}

---The base of all that a canvas draws: one mesh, with one material and one texture.
---@class Engine.Graphic: Engine.UiComponent
---@field color Engine.Color The colour that multiplies the mesh's.
---@field material Engine.Material? The material that it is drawn with; nil means the default one.
---@field isRaycastTarget boolean Whether a pointer within its rectangle hits it.
Host.Engine.Graphic = {}

---Puts the children in rows of equal cells, from the top left.
---@class Engine.GridLayout: Engine.ChildLayout
---@field cellSize Engine.Vector2 The width and height of each cell; 100 by 100 by default.
---@field spacing Engine.Vector2 The room between cells, across and down; none by default.
---@field columns integer How many cells a row has; 0, the default, means as many as fit.
Host.Engine.GridLayout = {}

---One HTTP GET request; whatever goes wrong shows in it, and is not logged. It fails once the response is longer than 64 MiB.
---@class Engine.HttpRequest: Engine.Object
---@field url string Read only. The address.
---@field isDone boolean Read only. Whether it has ended, well or not.
---@field progress number Read only. The share of the body that has arrived, from 0 to 1; 0 until the end when the server does not say how long it is.
---@field isSuccess boolean Read only. Whether it has ended with a status from 200 to 299.
---@field error string Read only. Why it failed; empty while it runs and after a success.
---@field bytes string Read only. The body as it came; after a download to a file, what that file holds. An error past 64 MiB.
---@field text string Read only. The body, less a byte-order mark; after a download to a file, what that file holds. An error past 64 MiB.
---@overload fun(url: string, timeout?: integer): Engine.HttpRequest?
Host.Engine.HttpRequest = {}

---Sends it and returns at once; sending it twice is an error.
function Host.Engine.HttpRequest:Send() end

---Shows a sprite, or a plain rectangle of its colour when it has none.
---@class Engine.Image: Engine.Graphic
---@field sprite Engine.Sprite? The sprite that it shows; nil shows a plain rectangle.
---@field overrideSprite Engine.Sprite? Shown in place of sprite until it is set to nil.
---@field imageType Engine.ImageType How the sprite covers the rectangle, an ImageType.
---@field keepsAspect boolean Whether a simple or filled sprite keeps its proportions within the rectangle.
---@field border Engine.Insets The border of a sliced image, in pixels of the sprite; all zeroes means the sprite's own.
---@field spriteScale number How large the sprite is drawn: the size of borders and tiles, and the preferred size.
---@field fill Engine.ImageFill Where a filled image starts, an ImageFill.
---@field fillAmount number The share of a filled image that shows, from 0 to 1.
Host.Engine.Image = {}

---Gives the rectangle the size of the sprite.
function Host.Engine.Image:FitToSprite() end

---Where a filled image starts; the last two sweep round from twelve o'clock.
---@enum Engine.ImageFill
Host.Engine.ImageFill = {
    FromLeft = 0,
    FromRight = 1,
    FromBottom = 2,
    FromTop = 3,
    Clockwise = 4,
    Anticlockwise = 5,
}

---How an image lays its sprite over its rectangle.
---@enum Engine.ImageType
Host.Engine.ImageType = {
    ---The sprite stretched over the rectangle.
    Simple = 0,
    ---The border keeps its size, and the middle stretches.
    Sliced = 1,
    ---The sprite repeats from the bottom left.
    Tiled = 2,
    ---Only the part given by fill and fillAmount shows.
    Filled = 3,
}

---The mouse, the fingers and the keys as this frame sees them, in screen pixels from the bottom left; what is reported shows from the next frame on.
---@class Engine.Input
---@field pointerPosition Engine.Vector2 Read only. Where the mouse is, or the first finger that stands in for it; off the screen until the mouse has been over it.
---@field wheel Engine.Vector2 Read only. The notches that the wheel turned in this frame; up and right are positive.
---@field touches Engine.Touch[] Read only. The fingers, in the order in which they came down; one that came up is still there for that frame.
Host.Engine.Input = {}

---The state of a mouse button, a MouseButton; the first finger stands in for the left one.
---@param button Engine.MouseButton
---@return Engine.ButtonState
function Host.Engine.Input.PointerButton(button) end

---The state of a navigation key, a Key.
---@param key Engine.Key
---@return Engine.ButtonState
function Host.Engine.Input.GetKey(key) end

---Reports a finger, as the device would; it shows from the next frame on, and a finger changes once a frame at most.
---@param fingerId integer
---@param position Engine.Vector2
---@param phase Engine.TouchPhase
function Host.Engine.Input.ReportTouch(fingerId, position, phase) end

---What comes with a UI event; a script may keep it.
---@class Engine.InputEvent: Engine.Object
Host.Engine.InputEvent = {}

---Distances inwards from the four edges of a rectangle; copied when it crosses into or out of Lua.
---@class Engine.Insets
---@field left number From the left edge.
---@field bottom number From the bottom edge.
---@field right number From the right edge.
---@field top number From the top edge.
---@overload fun(left: number, bottom: number, right: number, top: number): Engine.Insets
Host.Engine.Insets = {}

---A key that UI navigation reads: Submit is Enter or Space, Cancel is Escape, and the arrows move.
---@enum Engine.Key
Host.Engine.Key = {
    Submit = 0,
    Cancel = 1,
    Left = 2,
    Right = 3,
    Up = 4,
    Down = 5,
}

---Shows a text in one font, size and colour.
---@class Engine.Label: Engine.Graphic
---@field text string The text, in UTF-8; line feeds break lines.
---@field font Engine.Font? The font; nil means the system's.
---@field fontSize number The size of the font, in units of the canvas.
---@field isBold boolean Whether the text is drawn bold.
---@field alignment Engine.Alignment Where the lines sit in the rectangle, an Alignment.
---@field lineSpacing number The distance between lines, as a multiple of the font's line height.
---@field wraps boolean Whether lines that are wider than the rectangle break at its width.
---@field truncates boolean Whether the lines after the first that do not fit the rectangle are left out.
---@field preferredWidth number Read only. The width of the text on one line per line feed.
---@field preferredHeight number Read only. The height of the text at the rectangle's width.
Host.Engine.Label = {}

---The width and height that a text would take in this label's style, broken at its line feeds only.
---@param text string
---@return Engine.Vector2
function Host.Engine.Label:MeasureText(text) end

---Says what its rectangle asks of a layout, in place of its other components; a number below 0 says nothing.
---@class Engine.LayoutSize: Engine.UiComponent
---@field min Engine.Vector2 The least width and height.
---@field preferred Engine.Vector2 The width and height that it wishes for.
---@field flexible Engine.Vector2 Its share of the room left over, across and down.
---@field isIgnored boolean Whether the parent's layout leaves the rectangle alone.
Host.Engine.LayoutSize = {}

---A ribbon through points of the world that faces the camera; the texture's x runs along it.
---@class Engine.LineView: Engine.WorldRenderer
---@field points Engine.Vector3[] The points that it passes through, in world space.
---@field width number Its width, in world units.
---@field color Engine.Color The colour that multiplies its texture.
Host.Engine.LineView = {}

---What a tween does while its linked object is inactive; each kills it when the object is destroyed.
---@enum Engine.LinkBehaviour
Host.Engine.LinkBehaviour = {
    KillOnDestroy = 0,
    KillOnDisable = 1,
    PauseOnDisable = 2,
    CompleteOnDisable = 3,
}

---Writes to the host's log.
---@class Engine.Log
Host.Engine.Log = {}

---Logs the value, after tostring, as information; nil logs an empty line.
---@param message any
function Host.Engine.Log.Info(message) end

---Logs the value, after tostring, as a warning.
---@param message any
function Host.Engine.Log.Warning(message) end

---Logs the value, after tostring, as an error.
---@param message any
function Host.Engine.Log.Error(message) end

---How much the tweens would log; scripts can name its values, but nothing acts on them.
---@enum Engine.LogBehaviour
Host.Engine.LogBehaviour = {
    Default = 0,
    Verbose = 1,
    ErrorsOnly = 2,
}

---How a tween's pass follows the one before: Restart from the start, Yoyo backward every second pass, or Incremental on from where the last ended (a sequence restarts instead).
---@enum Engine.LoopType
Host.Engine.LoopType = {
    Restart = 0,
    Yoyo = 1,
    Incremental = 2,
}

---A Lua state with the host's loaders; worker states each have their own.
---@class Engine.LuaEnvironment: Engine.Object
---@field globals table? Read only. The global table of the state.
Host.Engine.LuaEnvironment = {}

---Runs a chunk of Lua source named chunkName in error messages, with env as its global table when given; an error in it is raised to the caller.
---@param chunk string
---@param chunkName? string
---@param env? table?
function Host.Engine.LuaEnvironment:DoString(chunk, chunkName, env) end

---Releases the Lua values that the host has let go of; it is not a garbage collection.
function Host.Engine.LuaEnvironment:Housekeep() end

---A .mat file: a shader, and values for its uniforms by name; a change shows wherever it is used. A number, a vector and a colour are each kept as four numbers, and one never set reads as zeroes.
---@class Engine.Material: Engine.Asset
---@field shader Engine.Shader? Read only. The shader that it draws with; nil for the default one.
---@overload fun(shader: Engine.Shader?): Engine.Material?
Host.Engine.Material = {}

---A copy that changes apart from this one.
---@return Engine.Material?
function Host.Engine.Material:Clone() end

---Whether the shader has a uniform of that name.
---@param property string
---@return boolean
function Host.Engine.Material:Has(property) end

---The first number of the uniform.
---@param property string
---@return number
function Host.Engine.Material:GetFloat(property) end

---Sets the uniform to the number.
---@param property string
---@param value number
function Host.Engine.Material:SetFloat(property, value) end

---The uniform as four numbers.
---@param property string
---@return Engine.Vector4
function Host.Engine.Material:GetVector(property) end

---Sets the uniform to four numbers.
---@param property string
---@param value Engine.Vector4
function Host.Engine.Material:SetVector(property, value) end

---The uniform as a colour.
---@param property string
---@return Engine.Color
function Host.Engine.Material:GetColor(property) end

---Sets the uniform to a colour.
---@param property string
---@param value Engine.Color
function Host.Engine.Material:SetColor(property, value) end

---The texture of the sampler of that name; nil when none is set.
---@param property string
---@return Engine.Texture?
function Host.Engine.Material:GetTexture(property) end

---Sets the texture of the sampler of that name; nil removes it.
---@param property string
---@param texture Engine.Texture?
function Host.Engine.Material:SetTexture(property, texture) end

---An .obj file: all its faces as one mesh.
---@class Engine.Mesh: Engine.Asset
---@field triangleCount integer Read only. How many triangles it has.
Host.Engine.Mesh = {}

---The base of the components that change the mesh of the graphic on their object after every rebuild, in the order of the components.
---@class Engine.MeshEffect: Engine.UiComponent
Host.Engine.MeshEffect = {}

---Draws a mesh at its object.
---@class Engine.MeshView: Engine.WorldRenderer
---@field mesh Engine.Mesh? The mesh that it draws; nil draws nothing.
Host.Engine.MeshView = {}

---A button of the mouse.
---@enum Engine.MouseButton
Host.Engine.MouseButton = {
    Left = 0,
    Right = 1,
    Middle = 2,
}

---A navigation key.
---@class Engine.MoveEvent: Engine.InputEvent
---@field direction Engine.Vector2 Read only. Of length 1 along an axis: (1, 0) for right, (0, 1) for up.
Host.Engine.MoveEvent = {}

---What happens when scrolled content reaches an edge.
---@enum Engine.MovementType
Host.Engine.MovementType = {
    ---It goes on past the edge.
    Unrestricted = 0,
    ---It can be pulled past an edge, and springs back.
    Elastic = 1,
    ---It stops at the edge.
    Clamped = 2,
}

---What every host object is; a destroyed one reads as nil.
---@class Engine.Object
Host.Engine.Object = {}

---Whether the object is there and not destroyed.
---@param object Engine.Object?
---@return boolean
function Host.Engine.Object.IsAlive(object) end

---The root of a .prefab file, as an asset: a dormant tree that SceneObject.Instantiate copies into the scene.
---@class Engine.ObjectTemplate: Engine.SceneObject
Host.Engine.ObjectTemplate = {}

---Sends out sprites that face the viewer; they fly in the object's own space on game time. A range is a least and a greatest value, between which each particle draws its own.
---@class Engine.ParticleEmitter: Engine.WorldRenderer
---@field sprite Engine.Sprite? The picture of each particle; nil means the material's main texture.
---@field playsOnEnable boolean Whether it starts emitting when it is enabled.
---@field duration number The seconds of one round of emitting.
---@field loops boolean Whether a round follows the last for as long as it emits.
---@field burst integer How many come at the start of each round.
---@field rate number How many come in a second.
---@field maxParticles integer The most that are out at once; above 10000 it is 10000, with a warning.
---@field radius number They start within this distance of the origin, in the x-y plane.
---@field spread number The angle of the fan along which they leave, in degrees, around the y axis.
---@field lifetimeRange Engine.Vector2 The range of a particle's life, in seconds.
---@field speedRange Engine.Vector2 The range of a particle's speed, in units a second.
---@field sizeRange Engine.Vector2 The range of a particle's first size, in units.
---@field spinRange Engine.Vector2 The range of a particle's spin, in degrees a second.
---@field gravity Engine.Vector3 What is added to a particle's velocity each second.
---@field endScale number A particle's size at the end of its life, as a multiple of its first.
---@field startColor Engine.Color A particle's colour when it leaves.
---@field endColor Engine.Color A particle's colour at the end of its life.
---@field isEmitting boolean Read only. Whether a round is running.
---@field particleCount integer Read only. How many particles are out.
Host.Engine.ParticleEmitter = {}

---Starts a round, unless one is running.
function Host.Engine.ParticleEmitter:Play() end

---Stops emitting; the particles that are out live on.
function Host.Engine.ParticleEmitter:Stop() end

---How a tween along a path would face; there are no such tweens, and nothing acts on its values.
---@enum Engine.PathMode
Host.Engine.PathMode = {
    None = 0,
    Spatial = 1,
    TopDown = 2,
    SideOn = 3,
}

---The line that a tween along a path would take between its points; there are no such tweens, and nothing acts on its values.
---@enum Engine.PathType
Host.Engine.PathType = {
    Linear = 0,
    Spline = 1,
    Bezier = 2,
}

---A finger, or the mouse with one of its buttons; it goes on changing as the pointer does, so Copy keeps it as it is.
---@class Engine.PointerEvent: Engine.InputEvent
---@field pointerId integer Read only. The finger's id, or -1, -2 and -3 for the left, right and middle mouse buttons.
---@field button Engine.MouseButton Read only. The mouse button, a MouseButton; Left for a finger.
---@field position Engine.Vector2 Read only. Where the pointer is, in screen pixels from the bottom left.
---@field delta Engine.Vector2 Read only. How far it has moved since the last frame, in pixels.
---@field pressPosition Engine.Vector2 Read only. Where it was pressed, in screen pixels.
---@field scrollDelta Engine.Vector2 Read only. How far the wheel turned in this frame, in notches.
---@field isDragging boolean Read only. Whether it has moved far enough since the press to be a drag.
---@field hitObject Engine.SceneObject? Read only. The object of the foremost graphic under the pointer; nil when there is none.
---@field pressedObject Engine.SceneObject? Read only. The object that took the press; nil when there is none.
---@field draggedObject Engine.SceneObject? Read only. The object that takes the drag; nil when there is none.
---@field pressCamera Engine.Camera? Read only. The camera of the canvas that was pressed; nil for an overlay.
Host.Engine.PointerEvent = {}

---A copy that stays as this is now.
---@return Engine.PointerEvent?
function Host.Engine.PointerEvent:Copy() end

---A rotation, copied when it crosses into or out of Lua.
---@class Engine.Quaternion
---@field x number The x part of the axis times the sine of half the angle.
---@field y number The y part of the axis times the sine of half the angle.
---@field z number The z part of the axis times the sine of half the angle.
---@field w number The cosine of half the angle.
---@field eulerAngles Engine.Vector3 Read only. The rotation as angles about x, y and z, in degrees, applied z first, then x, then y.
---@field identity Engine.Quaternion Read only. No rotation.
---@operator mul(Engine.Quaternion): Engine.Quaternion
---@operator mul(Engine.Vector3): Engine.Vector3
---@overload fun(x?: number, y?: number, z?: number, w?: number): Engine.Quaternion
Host.Engine.Quaternion = {}

---The rotation by these angles about x, y and z, in degrees, applied z first, then x, then y.
---@param x number
---@param y number
---@param z number
---@return Engine.Quaternion
function Host.Engine.Quaternion.Euler(x, y, z) end

---The rotation by degrees about the axis.
---@param degrees number
---@param axis Engine.Vector3
---@return Engine.Quaternion
function Host.Engine.Quaternion.AngleAxis(degrees, axis) end

---A half line, copied when it crosses into or out of Lua.
---@class Engine.Ray
---@field origin Engine.Vector3 Where it starts.
---@field direction Engine.Vector3 Which way it goes.
---@overload fun(origin: Engine.Vector3, direction: Engine.Vector3): Engine.Ray
Host.Engine.Ray = {}

---The point at distance times the direction from the origin.
---@param distance number
---@return Engine.Vector3
function Host.Engine.Ray:At(distance) end

---Where a ray meets a collider.
---@class Engine.RayHit
---@field collider Engine.Collider? Read only. The collider that it hit.
---@field point Engine.Vector3 Read only. Where it hit, in the world.
---@field distance number Read only. How many lengths of the ray's direction it went before it hit.
Host.Engine.RayHit = {}

---The nearest enabled collider along the ray, within maxDistance, on the layers of the mask; nil when it hits none.
---@param ray Engine.Ray
---@param maxDistance? number
---@param layerMask? integer
---@return Engine.RayHit?
function Host.Engine.RayHit.Cast(ray, maxDistance, layerMask) end

---A rectangle from its lower left corner, copied when it crosses into or out of Lua.
---@class Engine.Rect
---@field x number The left edge.
---@field y number The bottom edge.
---@field width number The width.
---@field height number The height.
---@field center Engine.Vector2 Read only. The centre point.
---@field size Engine.Vector2 Read only. Its width and height.
---@overload fun(x: number, y: number, width: number, height: number): Engine.Rect
Host.Engine.Rect = {}

---Whether the point lies inside; the left and bottom edges are inside, the right and top ones are not.
---@param point Engine.Vector2
---@return boolean
function Host.Engine.Rect:Contains(point) end

---A texture that cameras draw into; it begins clear.
---@class Engine.RenderTexture: Engine.Texture
---@field depthBits integer Read only. The bits of its depth buffer; 0 for none.
---@overload fun(width: integer, height: integer, depthBits?: integer): Engine.RenderTexture?
Host.Engine.RenderTexture = {}

---Draws the frame: the cameras that have a target texture, then those of the screen, then the overlay.
---@class Engine.Renderer
---@field drawCallCount integer Read only. How many draw calls the last screen took.
---@field bufferScale Engine.Vector2 Read only. The share of the screen's resolution at which its cameras draw, across and down; the overlay stays sharp.
---@field qualityLevel integer Read only. The quality level; 0 and 1 filter the textures of 3D meshes more cheaply.
---@field verticalBlanks integer Read only. The refreshes of the display for each frame, from 0 to 4; 0 does not wait for any.
Host.Engine.Renderer = {}

---A texture of the screen, drawn from the scene as it is now.
---@return Engine.Texture?
function Host.Engine.Renderer.Capture() end

---How a rotation tween turns: Shortest takes the short way round to the angles, By turns by them, however many turns they make.
---@enum Engine.RotateMode
Host.Engine.RotateMode = {
    Shortest = 0,
    By = 1,
}

---A routine that the host hands a script, which starts it on a component.
---@class Engine.Routine: Engine.Object
Host.Engine.Routine = {}

---A .scene file of the content.
---@class Engine.SceneAsset: Engine.Asset
Host.Engine.SceneAsset = {}

---A change of scene that is under way.
---@class Engine.SceneLoad: Engine.Object
---@field progress number Read only. How far it has come, from 0 to 1.
---@field isDone boolean Read only. Whether it has ended, well or not.
---@field error string Read only. Why it failed; empty unless it has.
Host.Engine.SceneLoad = {}

---A named node of the scene that owns its components and its children; a destroyed one reads as nil.
---@class Engine.SceneObject: Engine.Object
---@field name string Its name, which paths are made of.
---@field layer integer Its layer, 0 to 31, which cameras and ray casts select by mask.
---@field path string Read only. The names from its root down to it, joined by "/".
---@field transform Engine.Transform Read only. Where it stands in its parent.
---@field active boolean Read only. Its own active flag, whatever its parents'.
---@field activeInScene boolean Read only. True when it is in the scene and it and all its ancestors are active.
---@overload fun(name?: string, parent?: Engine.Transform?): Engine.SceneObject
Host.Engine.SceneObject = {}

---Copies an object or a template into the scene, named after it with "(Clone)", under the parent transform or as a root when nil; references within the copied tree lead to the copies.
---@param original Engine.SceneObject
---@param parent? Engine.Transform?
---@return Engine.SceneObject
function Host.Engine.SceneObject.Instantiate(original, parent) end

---Destroys an object with its children, or one component; nil or a dead one does nothing. Handles read nil at once.
---@param target Engine.Object?
function Host.Engine.SceneObject.Destroy(target) end

---The first object, active or not, whose path ends with path ("Canvas/Bar"); a "/" in front anchors it at a root. Nil when there is none.
---@param path string
---@return Engine.SceneObject?
function Host.Engine.SceneObject.Find(path) end

---Sets its own active flag; its components are enabled or disabled as that changes activeInScene.
---@param flag boolean
function Host.Engine.SceneObject:SetActive(flag) end

---Keeps its root when another scene is loaded.
function Host.Engine.SceneObject:KeepAcrossScenes() end

---A descendant, active or not, by its names from here down ("Bar/Fill"); nil when there is none.
---@param path string
---@return Engine.SceneObject?
function Host.Engine.SceneObject:FindChild(path) end

---Adds a new component of the class named by type ("Button", or a class table) and answers it; a Transform subclass replaces the transform.
---@param type string|table
---@return Engine.Component
---@overload fun(self: Engine.SceneObject, type: "BezierAction"|BezierAction): BezierAction
---@overload fun(self: Engine.SceneObject, type: "BezierLine"|BezierLine): BezierLine
---@overload fun(self: Engine.SceneObject, type: "ButtonEx"|ButtonEx): ButtonEx
---@overload fun(self: Engine.SceneObject, type: "CellNew"|CellNew): CellNew
---@overload fun(self: Engine.SceneObject, type: "ClickPlayAnimation"|ClickPlayAnimation): ClickPlayAnimation
---@overload fun(self: Engine.SceneObject, type: "CurvedText"|CurvedText): CurvedText
---@overload fun(self: Engine.SceneObject, type: "DeclaringReferences"|DeclaringReferences): DeclaringReferences
---@overload fun(self: Engine.SceneObject, type: "DropDownCustom"|DropDownCustom): DropDownCustom
---@overload fun(self: Engine.SceneObject, type: "DynamicLightningBoltItem"|DynamicLightningBoltItem): DynamicLightningBoltItem
---@overload fun(self: Engine.SceneObject, type: "EaseAction"|EaseAction): EaseAction
---@overload fun(self: Engine.SceneObject, type: "EventTriggerListener"|EventTriggerListener): EventTriggerListener
---@overload fun(self: Engine.SceneObject, type: "GameMain"|GameMain): GameMain
---@overload fun(self: Engine.SceneObject, type: "GameScene"|GameScene): GameScene
---@overload fun(self: Engine.SceneObject, type: "HandleCleanup"|HandleCleanup): HandleCleanup
---@overload fun(self: Engine.SceneObject, type: "HeroPool"|HeroPool): HeroPool
---@overload fun(self: Engine.SceneObject, type: "HttpManager"|HttpManager): HttpManager
---@overload fun(self: Engine.SceneObject, type: "I18Img"|I18Img): I18Img
---@overload fun(self: Engine.SceneObject, type: "I18N"|I18N): I18N
---@overload fun(self: Engine.SceneObject, type: "InventCarouselView"|InventCarouselView): InventCarouselView
---@overload fun(self: Engine.SceneObject, type: "InventListCell"|InventListCell): InventListCell
---@overload fun(self: Engine.SceneObject, type: "InventListView"|InventListView): InventListView
---@overload fun(self: Engine.SceneObject, type: "InventLoader"|InventLoader): InventLoader
---@overload fun(self: Engine.SceneObject, type: "InventTLoader"|InventTLoader): InventTLoader
---@overload fun(self: Engine.SceneObject, type: "LobbyScrollRect"|LobbyScrollRect): LobbyScrollRect
---@overload fun(self: Engine.SceneObject, type: "LuaCallback"|LuaCallback): LuaCallback
---@overload fun(self: Engine.SceneObject, type: "LuaClick"|LuaClick): LuaClick
---@overload fun(self: Engine.SceneObject, type: "LuaCollider"|LuaCollider): LuaCollider
---@overload fun(self: Engine.SceneObject, type: "LuaComponent"|LuaComponent): LuaComponent
---@overload fun(self: Engine.SceneObject, type: "LuaJobScript"|LuaJobScript): LuaJobScript
---@overload fun(self: Engine.SceneObject, type: "LuaObject"|LuaObject): LuaObject
---@overload fun(self: Engine.SceneObject, type: "LuaThreadScript"|LuaThreadScript): LuaThreadScript
---@overload fun(self: Engine.SceneObject, type: "LuaTouch"|LuaTouch): LuaTouch
---@overload fun(self: Engine.SceneObject, type: "LuaWorker"|LuaWorker): LuaWorker
---@overload fun(self: Engine.SceneObject, type: "MirrorImage"|MirrorImage): MirrorImage
---@overload fun(self: Engine.SceneObject, type: "CircleGuide"|Module.Guide.CircleGuide): Module.Guide.CircleGuide
---@overload fun(self: Engine.SceneObject, type: "GuideBase"|Module.Guide.GuideBase): Module.Guide.GuideBase
---@overload fun(self: Engine.SceneObject, type: "GuideController"|Module.Guide.GuideController): Module.Guide.GuideController
---@overload fun(self: Engine.SceneObject, type: "GuideDragHelper"|Module.Guide.GuideDragHelper): Module.Guide.GuideDragHelper
---@overload fun(self: Engine.SceneObject, type: "RectGuide"|Module.Guide.RectGuide): Module.Guide.RectGuide
---@overload fun(self: Engine.SceneObject, type: "MoveAction"|MoveAction): MoveAction
---@overload fun(self: Engine.SceneObject, type: "PageSnapper"|PageSnapper): PageSnapper
---@overload fun(self: Engine.SceneObject, type: "PageView"|PageView): PageView
---@overload fun(self: Engine.SceneObject, type: "PassClick"|PassClick): PassClick
---@overload fun(self: Engine.SceneObject, type: "RankScrollRect"|RankScrollRect): RankScrollRect
---@overload fun(self: Engine.SceneObject, type: "SampleScene"|SampleScene): SampleScene
---@overload fun(self: Engine.SceneObject, type: "ScheduleManager"|ScheduleManager): ScheduleManager
---@overload fun(self: Engine.SceneObject, type: "SdkHelper"|SdkHelper): SdkHelper
---@overload fun(self: Engine.SceneObject, type: "SelfCleanup"|SelfCleanup): SelfCleanup
---@overload fun(self: Engine.SceneObject, type: "SimplePageView"|SimplePageView): SimplePageView
---@overload fun(self: Engine.SceneObject, type: "SoundManager"|SoundManager): SoundManager
---@overload fun(self: Engine.SceneObject, type: "SpriteAtlas"|SpriteAtlas): SpriteAtlas
---@overload fun(self: Engine.SceneObject, type: "Text2DOutlineM"|Text2DOutlineM): Text2DOutlineM
---@overload fun(self: Engine.SceneObject, type: "TreeViewControl"|TreeViewControl): TreeViewControl
---@overload fun(self: Engine.SceneObject, type: "TreeViewItem"|TreeViewItem): TreeViewItem
---@overload fun(self: Engine.SceneObject, type: "TreeViewTest"|TreeViewTest): TreeViewTest
---@overload fun(self: Engine.SceneObject, type: "UIPassEvent"|UIPassEvent): UIPassEvent
---@overload fun(self: Engine.SceneObject, type: "UiAnimationEvent"|UiAnimationEvent): UiAnimationEvent
---@overload fun(self: Engine.SceneObject, type: "UiDropDownExtend"|UiDropDownExtend): UiDropDownExtend
---@overload fun(self: Engine.SceneObject, type: "UiScrollRectExtend"|UiScrollRectExtend): UiScrollRectExtend
---@overload fun(self: Engine.SceneObject, type: "UiToggleCallback"|UiToggleCallback): UiToggleCallback
---@overload fun(self: Engine.SceneObject, type: "UiView"|UiView): UiView
---@overload fun(self: Engine.SceneObject, type: "Animator"|Engine.Animator): Engine.Animator
---@overload fun(self: Engine.SceneObject, type: "AudioPlayer"|Engine.AudioPlayer): Engine.AudioPlayer
---@overload fun(self: Engine.SceneObject, type: "Body2D"|Engine.Body2D): Engine.Body2D
---@overload fun(self: Engine.SceneObject, type: "BoxCollider"|Engine.BoxCollider): Engine.BoxCollider
---@overload fun(self: Engine.SceneObject, type: "Button"|Engine.Button): Engine.Button
---@overload fun(self: Engine.SceneObject, type: "Camera"|Engine.Camera): Engine.Camera
---@overload fun(self: Engine.SceneObject, type: "Canvas"|Engine.Canvas): Engine.Canvas
---@overload fun(self: Engine.SceneObject, type: "CanvasGroup"|Engine.CanvasGroup): Engine.CanvasGroup
---@overload fun(self: Engine.SceneObject, type: "CanvasScaler"|Engine.CanvasScaler): Engine.CanvasScaler
---@overload fun(self: Engine.SceneObject, type: "CarouselCell"|Engine.CarouselCell): Engine.CarouselCell
---@overload fun(self: Engine.SceneObject, type: "CarouselView"|Engine.CarouselView): Engine.CarouselView
---@overload fun(self: Engine.SceneObject, type: "ChildLayout"|Engine.ChildLayout): Engine.ChildLayout
---@overload fun(self: Engine.SceneObject, type: "ClipRect"|Engine.ClipRect): Engine.ClipRect
---@overload fun(self: Engine.SceneObject, type: "Collider"|Engine.Collider): Engine.Collider
---@overload fun(self: Engine.SceneObject, type: "Component"|Engine.Component): Engine.Component
---@overload fun(self: Engine.SceneObject, type: "Control"|Engine.Control): Engine.Control
---@overload fun(self: Engine.SceneObject, type: "Dropdown"|Engine.Dropdown): Engine.Dropdown
---@overload fun(self: Engine.SceneObject, type: "Graphic"|Engine.Graphic): Engine.Graphic
---@overload fun(self: Engine.SceneObject, type: "GridLayout"|Engine.GridLayout): Engine.GridLayout
---@overload fun(self: Engine.SceneObject, type: "Image"|Engine.Image): Engine.Image
---@overload fun(self: Engine.SceneObject, type: "Label"|Engine.Label): Engine.Label
---@overload fun(self: Engine.SceneObject, type: "LayoutSize"|Engine.LayoutSize): Engine.LayoutSize
---@overload fun(self: Engine.SceneObject, type: "LineView"|Engine.LineView): Engine.LineView
---@overload fun(self: Engine.SceneObject, type: "MeshEffect"|Engine.MeshEffect): Engine.MeshEffect
---@overload fun(self: Engine.SceneObject, type: "MeshView"|Engine.MeshView): Engine.MeshView
---@overload fun(self: Engine.SceneObject, type: "ParticleEmitter"|Engine.ParticleEmitter): Engine.ParticleEmitter
---@overload fun(self: Engine.SceneObject, type: "ScrollView"|Engine.ScrollView): Engine.ScrollView
---@overload fun(self: Engine.SceneObject, type: "Scrollbar"|Engine.Scrollbar): Engine.Scrollbar
---@overload fun(self: Engine.SceneObject, type: "SizeFitter"|Engine.SizeFitter): Engine.SizeFitter
---@overload fun(self: Engine.SceneObject, type: "Slider"|Engine.Slider): Engine.Slider
---@overload fun(self: Engine.SceneObject, type: "SnapScroller"|Engine.SnapScroller): Engine.SnapScroller
---@overload fun(self: Engine.SceneObject, type: "SphereCollider"|Engine.SphereCollider): Engine.SphereCollider
---@overload fun(self: Engine.SceneObject, type: "SpriteView"|Engine.SpriteView): Engine.SpriteView
---@overload fun(self: Engine.SceneObject, type: "StackLayout"|Engine.StackLayout): Engine.StackLayout
---@overload fun(self: Engine.SceneObject, type: "TextureImage"|Engine.TextureImage): Engine.TextureImage
---@overload fun(self: Engine.SceneObject, type: "Toggle"|Engine.Toggle): Engine.Toggle
---@overload fun(self: Engine.SceneObject, type: "ToggleGroup"|Engine.ToggleGroup): Engine.ToggleGroup
---@overload fun(self: Engine.SceneObject, type: "TrackControl"|Engine.TrackControl): Engine.TrackControl
---@overload fun(self: Engine.SceneObject, type: "Transform"|Engine.Transform): Engine.Transform
---@overload fun(self: Engine.SceneObject, type: "UiComponent"|Engine.UiComponent): Engine.UiComponent
---@overload fun(self: Engine.SceneObject, type: "UiParticles"|Engine.UiParticles): Engine.UiParticles
---@overload fun(self: Engine.SceneObject, type: "UiSkeleton"|Engine.UiSkeleton): Engine.UiSkeleton
---@overload fun(self: Engine.SceneObject, type: "UiTransform"|Engine.UiTransform): Engine.UiTransform
---@overload fun(self: Engine.SceneObject, type: "WorldRenderer"|Engine.WorldRenderer): Engine.WorldRenderer
function Host.Engine.SceneObject:AddComponent(type) end

---The first of its components that is of the class named by type ("Button", or a class table), a subclass included; nil when there is none.
---@param type string|table
---@return Engine.Component?
---@overload fun(self: Engine.SceneObject, type: "BezierAction"|BezierAction): BezierAction?
---@overload fun(self: Engine.SceneObject, type: "BezierLine"|BezierLine): BezierLine?
---@overload fun(self: Engine.SceneObject, type: "ButtonEx"|ButtonEx): ButtonEx?
---@overload fun(self: Engine.SceneObject, type: "CellNew"|CellNew): CellNew?
---@overload fun(self: Engine.SceneObject, type: "ClickPlayAnimation"|ClickPlayAnimation): ClickPlayAnimation?
---@overload fun(self: Engine.SceneObject, type: "CurvedText"|CurvedText): CurvedText?
---@overload fun(self: Engine.SceneObject, type: "DeclaringReferences"|DeclaringReferences): DeclaringReferences?
---@overload fun(self: Engine.SceneObject, type: "DropDownCustom"|DropDownCustom): DropDownCustom?
---@overload fun(self: Engine.SceneObject, type: "DynamicLightningBoltItem"|DynamicLightningBoltItem): DynamicLightningBoltItem?
---@overload fun(self: Engine.SceneObject, type: "EaseAction"|EaseAction): EaseAction?
---@overload fun(self: Engine.SceneObject, type: "EventTriggerListener"|EventTriggerListener): EventTriggerListener?
---@overload fun(self: Engine.SceneObject, type: "GameMain"|GameMain): GameMain?
---@overload fun(self: Engine.SceneObject, type: "GameScene"|GameScene): GameScene?
---@overload fun(self: Engine.SceneObject, type: "HandleCleanup"|HandleCleanup): HandleCleanup?
---@overload fun(self: Engine.SceneObject, type: "HeroPool"|HeroPool): HeroPool?
---@overload fun(self: Engine.SceneObject, type: "HttpManager"|HttpManager): HttpManager?
---@overload fun(self: Engine.SceneObject, type: "I18Img"|I18Img): I18Img?
---@overload fun(self: Engine.SceneObject, type: "I18N"|I18N): I18N?
---@overload fun(self: Engine.SceneObject, type: "InventCarouselView"|InventCarouselView): InventCarouselView?
---@overload fun(self: Engine.SceneObject, type: "InventListCell"|InventListCell): InventListCell?
---@overload fun(self: Engine.SceneObject, type: "InventListView"|InventListView): InventListView?
---@overload fun(self: Engine.SceneObject, type: "InventLoader"|InventLoader): InventLoader?
---@overload fun(self: Engine.SceneObject, type: "InventTLoader"|InventTLoader): InventTLoader?
---@overload fun(self: Engine.SceneObject, type: "LobbyScrollRect"|LobbyScrollRect): LobbyScrollRect?
---@overload fun(self: Engine.SceneObject, type: "LuaCallback"|LuaCallback): LuaCallback?
---@overload fun(self: Engine.SceneObject, type: "LuaClick"|LuaClick): LuaClick?
---@overload fun(self: Engine.SceneObject, type: "LuaCollider"|LuaCollider): LuaCollider?
---@overload fun(self: Engine.SceneObject, type: "LuaComponent"|LuaComponent): LuaComponent?
---@overload fun(self: Engine.SceneObject, type: "LuaJobScript"|LuaJobScript): LuaJobScript?
---@overload fun(self: Engine.SceneObject, type: "LuaObject"|LuaObject): LuaObject?
---@overload fun(self: Engine.SceneObject, type: "LuaThreadScript"|LuaThreadScript): LuaThreadScript?
---@overload fun(self: Engine.SceneObject, type: "LuaTouch"|LuaTouch): LuaTouch?
---@overload fun(self: Engine.SceneObject, type: "LuaWorker"|LuaWorker): LuaWorker?
---@overload fun(self: Engine.SceneObject, type: "MirrorImage"|MirrorImage): MirrorImage?
---@overload fun(self: Engine.SceneObject, type: "CircleGuide"|Module.Guide.CircleGuide): Module.Guide.CircleGuide?
---@overload fun(self: Engine.SceneObject, type: "GuideBase"|Module.Guide.GuideBase): Module.Guide.GuideBase?
---@overload fun(self: Engine.SceneObject, type: "GuideController"|Module.Guide.GuideController): Module.Guide.GuideController?
---@overload fun(self: Engine.SceneObject, type: "GuideDragHelper"|Module.Guide.GuideDragHelper): Module.Guide.GuideDragHelper?
---@overload fun(self: Engine.SceneObject, type: "RectGuide"|Module.Guide.RectGuide): Module.Guide.RectGuide?
---@overload fun(self: Engine.SceneObject, type: "MoveAction"|MoveAction): MoveAction?
---@overload fun(self: Engine.SceneObject, type: "PageSnapper"|PageSnapper): PageSnapper?
---@overload fun(self: Engine.SceneObject, type: "PageView"|PageView): PageView?
---@overload fun(self: Engine.SceneObject, type: "PassClick"|PassClick): PassClick?
---@overload fun(self: Engine.SceneObject, type: "RankScrollRect"|RankScrollRect): RankScrollRect?
---@overload fun(self: Engine.SceneObject, type: "SampleScene"|SampleScene): SampleScene?
---@overload fun(self: Engine.SceneObject, type: "ScheduleManager"|ScheduleManager): ScheduleManager?
---@overload fun(self: Engine.SceneObject, type: "SdkHelper"|SdkHelper): SdkHelper?
---@overload fun(self: Engine.SceneObject, type: "SelfCleanup"|SelfCleanup): SelfCleanup?
---@overload fun(self: Engine.SceneObject, type: "SimplePageView"|SimplePageView): SimplePageView?
---@overload fun(self: Engine.SceneObject, type: "SoundManager"|SoundManager): SoundManager?
---@overload fun(self: Engine.SceneObject, type: "SpriteAtlas"|SpriteAtlas): SpriteAtlas?
---@overload fun(self: Engine.SceneObject, type: "Text2DOutlineM"|Text2DOutlineM): Text2DOutlineM?
---@overload fun(self: Engine.SceneObject, type: "TreeViewControl"|TreeViewControl): TreeViewControl?
---@overload fun(self: Engine.SceneObject, type: "TreeViewItem"|TreeViewItem): TreeViewItem?
---@overload fun(self: Engine.SceneObject, type: "TreeViewTest"|TreeViewTest): TreeViewTest?
---@overload fun(self: Engine.SceneObject, type: "UIPassEvent"|UIPassEvent): UIPassEvent?
---@overload fun(self: Engine.SceneObject, type: "UiAnimationEvent"|UiAnimationEvent): UiAnimationEvent?
---@overload fun(self: Engine.SceneObject, type: "UiDropDownExtend"|UiDropDownExtend): UiDropDownExtend?
---@overload fun(self: Engine.SceneObject, type: "UiScrollRectExtend"|UiScrollRectExtend): UiScrollRectExtend?
---@overload fun(self: Engine.SceneObject, type: "UiToggleCallback"|UiToggleCallback): UiToggleCallback?
---@overload fun(self: Engine.SceneObject, type: "UiView"|UiView): UiView?
---@overload fun(self: Engine.SceneObject, type: "Animator"|Engine.Animator): Engine.Animator?
---@overload fun(self: Engine.SceneObject, type: "AudioPlayer"|Engine.AudioPlayer): Engine.AudioPlayer?
---@overload fun(self: Engine.SceneObject, type: "Body2D"|Engine.Body2D): Engine.Body2D?
---@overload fun(self: Engine.SceneObject, type: "BoxCollider"|Engine.BoxCollider): Engine.BoxCollider?
---@overload fun(self: Engine.SceneObject, type: "Button"|Engine.Button): Engine.Button?
---@overload fun(self: Engine.SceneObject, type: "Camera"|Engine.Camera): Engine.Camera?
---@overload fun(self: Engine.SceneObject, type: "Canvas"|Engine.Canvas): Engine.Canvas?
---@overload fun(self: Engine.SceneObject, type: "CanvasGroup"|Engine.CanvasGroup): Engine.CanvasGroup?
---@overload fun(self: Engine.SceneObject, type: "CanvasScaler"|Engine.CanvasScaler): Engine.CanvasScaler?
---@overload fun(self: Engine.SceneObject, type: "CarouselCell"|Engine.CarouselCell): Engine.CarouselCell?
---@overload fun(self: Engine.SceneObject, type: "CarouselView"|Engine.CarouselView): Engine.CarouselView?
---@overload fun(self: Engine.SceneObject, type: "ChildLayout"|Engine.ChildLayout): Engine.ChildLayout?
---@overload fun(self: Engine.SceneObject, type: "ClipRect"|Engine.ClipRect): Engine.ClipRect?
---@overload fun(self: Engine.SceneObject, type: "Collider"|Engine.Collider): Engine.Collider?
---@overload fun(self: Engine.SceneObject, type: "Component"|Engine.Component): Engine.Component?
---@overload fun(self: Engine.SceneObject, type: "Control"|Engine.Control): Engine.Control?
---@overload fun(self: Engine.SceneObject, type: "Dropdown"|Engine.Dropdown): Engine.Dropdown?
---@overload fun(self: Engine.SceneObject, type: "Graphic"|Engine.Graphic): Engine.Graphic?
---@overload fun(self: Engine.SceneObject, type: "GridLayout"|Engine.GridLayout): Engine.GridLayout?
---@overload fun(self: Engine.SceneObject, type: "Image"|Engine.Image): Engine.Image?
---@overload fun(self: Engine.SceneObject, type: "Label"|Engine.Label): Engine.Label?
---@overload fun(self: Engine.SceneObject, type: "LayoutSize"|Engine.LayoutSize): Engine.LayoutSize?
---@overload fun(self: Engine.SceneObject, type: "LineView"|Engine.LineView): Engine.LineView?
---@overload fun(self: Engine.SceneObject, type: "MeshEffect"|Engine.MeshEffect): Engine.MeshEffect?
---@overload fun(self: Engine.SceneObject, type: "MeshView"|Engine.MeshView): Engine.MeshView?
---@overload fun(self: Engine.SceneObject, type: "ParticleEmitter"|Engine.ParticleEmitter): Engine.ParticleEmitter?
---@overload fun(self: Engine.SceneObject, type: "ScrollView"|Engine.ScrollView): Engine.ScrollView?
---@overload fun(self: Engine.SceneObject, type: "Scrollbar"|Engine.Scrollbar): Engine.Scrollbar?
---@overload fun(self: Engine.SceneObject, type: "SizeFitter"|Engine.SizeFitter): Engine.SizeFitter?
---@overload fun(self: Engine.SceneObject, type: "Slider"|Engine.Slider): Engine.Slider?
---@overload fun(self: Engine.SceneObject, type: "SnapScroller"|Engine.SnapScroller): Engine.SnapScroller?
---@overload fun(self: Engine.SceneObject, type: "SphereCollider"|Engine.SphereCollider): Engine.SphereCollider?
---@overload fun(self: Engine.SceneObject, type: "SpriteView"|Engine.SpriteView): Engine.SpriteView?
---@overload fun(self: Engine.SceneObject, type: "StackLayout"|Engine.StackLayout): Engine.StackLayout?
---@overload fun(self: Engine.SceneObject, type: "TextureImage"|Engine.TextureImage): Engine.TextureImage?
---@overload fun(self: Engine.SceneObject, type: "Toggle"|Engine.Toggle): Engine.Toggle?
---@overload fun(self: Engine.SceneObject, type: "ToggleGroup"|Engine.ToggleGroup): Engine.ToggleGroup?
---@overload fun(self: Engine.SceneObject, type: "TrackControl"|Engine.TrackControl): Engine.TrackControl?
---@overload fun(self: Engine.SceneObject, type: "Transform"|Engine.Transform): Engine.Transform?
---@overload fun(self: Engine.SceneObject, type: "UiComponent"|Engine.UiComponent): Engine.UiComponent?
---@overload fun(self: Engine.SceneObject, type: "UiParticles"|Engine.UiParticles): Engine.UiParticles?
---@overload fun(self: Engine.SceneObject, type: "UiSkeleton"|Engine.UiSkeleton): Engine.UiSkeleton?
---@overload fun(self: Engine.SceneObject, type: "UiTransform"|Engine.UiTransform): Engine.UiTransform?
---@overload fun(self: Engine.SceneObject, type: "WorldRenderer"|Engine.WorldRenderer): Engine.WorldRenderer?
function Host.Engine.SceneObject:GetComponent(type) end

---The components of the class named by type on it and its descendants, depth first; those of inactive objects only when includesInactive is true.
---@param type string|table
---@param includesInactive? boolean
---@return (Engine.Component?)[]
---@overload fun(self: Engine.SceneObject, type: "BezierAction"|BezierAction, includesInactive?: boolean): (BezierAction?)[]
---@overload fun(self: Engine.SceneObject, type: "BezierLine"|BezierLine, includesInactive?: boolean): (BezierLine?)[]
---@overload fun(self: Engine.SceneObject, type: "ButtonEx"|ButtonEx, includesInactive?: boolean): (ButtonEx?)[]
---@overload fun(self: Engine.SceneObject, type: "CellNew"|CellNew, includesInactive?: boolean): (CellNew?)[]
---@overload fun(self: Engine.SceneObject, type: "ClickPlayAnimation"|ClickPlayAnimation, includesInactive?: boolean): (ClickPlayAnimation?)[]
---@overload fun(self: Engine.SceneObject, type: "CurvedText"|CurvedText, includesInactive?: boolean): (CurvedText?)[]
---@overload fun(self: Engine.SceneObject, type: "DeclaringReferences"|DeclaringReferences, includesInactive?: boolean): (DeclaringReferences?)[]
---@overload fun(self: Engine.SceneObject, type: "DropDownCustom"|DropDownCustom, includesInactive?: boolean): (DropDownCustom?)[]
---@overload fun(self: Engine.SceneObject, type: "DynamicLightningBoltItem"|DynamicLightningBoltItem, includesInactive?: boolean): (DynamicLightningBoltItem?)[]
---@overload fun(self: Engine.SceneObject, type: "EaseAction"|EaseAction, includesInactive?: boolean): (EaseAction?)[]
---@overload fun(self: Engine.SceneObject, type: "EventTriggerListener"|EventTriggerListener, includesInactive?: boolean): (EventTriggerListener?)[]
---@overload fun(self: Engine.SceneObject, type: "GameMain"|GameMain, includesInactive?: boolean): (GameMain?)[]
---@overload fun(self: Engine.SceneObject, type: "GameScene"|GameScene, includesInactive?: boolean): (GameScene?)[]
---@overload fun(self: Engine.SceneObject, type: "HandleCleanup"|HandleCleanup, includesInactive?: boolean): (HandleCleanup?)[]
---@overload fun(self: Engine.SceneObject, type: "HeroPool"|HeroPool, includesInactive?: boolean): (HeroPool?)[]
---@overload fun(self: Engine.SceneObject, type: "HttpManager"|HttpManager, includesInactive?: boolean): (HttpManager?)[]
---@overload fun(self: Engine.SceneObject, type: "I18Img"|I18Img, includesInactive?: boolean): (I18Img?)[]
---@overload fun(self: Engine.SceneObject, type: "I18N"|I18N, includesInactive?: boolean): (I18N?)[]
---@overload fun(self: Engine.SceneObject, type: "InventCarouselView"|InventCarouselView, includesInactive?: boolean): (InventCarouselView?)[]
---@overload fun(self: Engine.SceneObject, type: "InventListCell"|InventListCell, includesInactive?: boolean): (InventListCell?)[]
---@overload fun(self: Engine.SceneObject, type: "InventListView"|InventListView, includesInactive?: boolean): (InventListView?)[]
---@overload fun(self: Engine.SceneObject, type: "InventLoader"|InventLoader, includesInactive?: boolean): (InventLoader?)[]
---@overload fun(self: Engine.SceneObject, type: "InventTLoader"|InventTLoader, includesInactive?: boolean): (InventTLoader?)[]
---@overload fun(self: Engine.SceneObject, type: "LobbyScrollRect"|LobbyScrollRect, includesInactive?: boolean): (LobbyScrollRect?)[]
---@overload fun(self: Engine.SceneObject, type: "LuaCallback"|LuaCallback, includesInactive?: boolean): (LuaCallback?)[]
---@overload fun(self: Engine.SceneObject, type: "LuaClick"|LuaClick, includesInactive?: boolean): (LuaClick?)[]
---@overload fun(self: Engine.SceneObject, type: "LuaCollider"|LuaCollider, includesInactive?: boolean): (LuaCollider?)[]
---@overload fun(self: Engine.SceneObject, type: "LuaComponent"|LuaComponent, includesInactive?: boolean): (LuaComponent?)[]
---@overload fun(self: Engine.SceneObject, type: "LuaJobScript"|LuaJobScript, includesInactive?: boolean): (LuaJobScript?)[]
---@overload fun(self: Engine.SceneObject, type: "LuaObject"|LuaObject, includesInactive?: boolean): (LuaObject?)[]
---@overload fun(self: Engine.SceneObject, type: "LuaThreadScript"|LuaThreadScript, includesInactive?: boolean): (LuaThreadScript?)[]
---@overload fun(self: Engine.SceneObject, type: "LuaTouch"|LuaTouch, includesInactive?: boolean): (LuaTouch?)[]
---@overload fun(self: Engine.SceneObject, type: "LuaWorker"|LuaWorker, includesInactive?: boolean): (LuaWorker?)[]
---@overload fun(self: Engine.SceneObject, type: "MirrorImage"|MirrorImage, includesInactive?: boolean): (MirrorImage?)[]
---@overload fun(self: Engine.SceneObject, type: "CircleGuide"|Module.Guide.CircleGuide, includesInactive?: boolean): (Module.Guide.CircleGuide?)[]
---@overload fun(self: Engine.SceneObject, type: "GuideBase"|Module.Guide.GuideBase, includesInactive?: boolean): (Module.Guide.GuideBase?)[]
---@overload fun(self: Engine.SceneObject, type: "GuideController"|Module.Guide.GuideController, includesInactive?: boolean): (Module.Guide.GuideController?)[]
---@overload fun(self: Engine.SceneObject, type: "GuideDragHelper"|Module.Guide.GuideDragHelper, includesInactive?: boolean): (Module.Guide.GuideDragHelper?)[]
---@overload fun(self: Engine.SceneObject, type: "RectGuide"|Module.Guide.RectGuide, includesInactive?: boolean): (Module.Guide.RectGuide?)[]
---@overload fun(self: Engine.SceneObject, type: "MoveAction"|MoveAction, includesInactive?: boolean): (MoveAction?)[]
---@overload fun(self: Engine.SceneObject, type: "PageSnapper"|PageSnapper, includesInactive?: boolean): (PageSnapper?)[]
---@overload fun(self: Engine.SceneObject, type: "PageView"|PageView, includesInactive?: boolean): (PageView?)[]
---@overload fun(self: Engine.SceneObject, type: "PassClick"|PassClick, includesInactive?: boolean): (PassClick?)[]
---@overload fun(self: Engine.SceneObject, type: "RankScrollRect"|RankScrollRect, includesInactive?: boolean): (RankScrollRect?)[]
---@overload fun(self: Engine.SceneObject, type: "SampleScene"|SampleScene, includesInactive?: boolean): (SampleScene?)[]
---@overload fun(self: Engine.SceneObject, type: "ScheduleManager"|ScheduleManager, includesInactive?: boolean): (ScheduleManager?)[]
---@overload fun(self: Engine.SceneObject, type: "SdkHelper"|SdkHelper, includesInactive?: boolean): (SdkHelper?)[]
---@overload fun(self: Engine.SceneObject, type: "SelfCleanup"|SelfCleanup, includesInactive?: boolean): (SelfCleanup?)[]
---@overload fun(self: Engine.SceneObject, type: "SimplePageView"|SimplePageView, includesInactive?: boolean): (SimplePageView?)[]
---@overload fun(self: Engine.SceneObject, type: "SoundManager"|SoundManager, includesInactive?: boolean): (SoundManager?)[]
---@overload fun(self: Engine.SceneObject, type: "SpriteAtlas"|SpriteAtlas, includesInactive?: boolean): (SpriteAtlas?)[]
---@overload fun(self: Engine.SceneObject, type: "Text2DOutlineM"|Text2DOutlineM, includesInactive?: boolean): (Text2DOutlineM?)[]
---@overload fun(self: Engine.SceneObject, type: "TreeViewControl"|TreeViewControl, includesInactive?: boolean): (TreeViewControl?)[]
---@overload fun(self: Engine.SceneObject, type: "TreeViewItem"|TreeViewItem, includesInactive?: boolean): (TreeViewItem?)[]
---@overload fun(self: Engine.SceneObject, type: "TreeViewTest"|TreeViewTest, includesInactive?: boolean): (TreeViewTest?)[]
---@overload fun(self: Engine.SceneObject, type: "UIPassEvent"|UIPassEvent, includesInactive?: boolean): (UIPassEvent?)[]
---@overload fun(self: Engine.SceneObject, type: "UiAnimationEvent"|UiAnimationEvent, includesInactive?: boolean): (UiAnimationEvent?)[]
---@overload fun(self: Engine.SceneObject, type: "UiDropDownExtend"|UiDropDownExtend, includesInactive?: boolean): (UiDropDownExtend?)[]
---@overload fun(self: Engine.SceneObject, type: "UiScrollRectExtend"|UiScrollRectExtend, includesInactive?: boolean): (UiScrollRectExtend?)[]
---@overload fun(self: Engine.SceneObject, type: "UiToggleCallback"|UiToggleCallback, includesInactive?: boolean): (UiToggleCallback?)[]
---@overload fun(self: Engine.SceneObject, type: "UiView"|UiView, includesInactive?: boolean): (UiView?)[]
---@overload fun(self: Engine.SceneObject, type: "Animator"|Engine.Animator, includesInactive?: boolean): (Engine.Animator?)[]
---@overload fun(self: Engine.SceneObject, type: "AudioPlayer"|Engine.AudioPlayer, includesInactive?: boolean): (Engine.AudioPlayer?)[]
---@overload fun(self: Engine.SceneObject, type: "Body2D"|Engine.Body2D, includesInactive?: boolean): (Engine.Body2D?)[]
---@overload fun(self: Engine.SceneObject, type: "BoxCollider"|Engine.BoxCollider, includesInactive?: boolean): (Engine.BoxCollider?)[]
---@overload fun(self: Engine.SceneObject, type: "Button"|Engine.Button, includesInactive?: boolean): (Engine.Button?)[]
---@overload fun(self: Engine.SceneObject, type: "Camera"|Engine.Camera, includesInactive?: boolean): (Engine.Camera?)[]
---@overload fun(self: Engine.SceneObject, type: "Canvas"|Engine.Canvas, includesInactive?: boolean): (Engine.Canvas?)[]
---@overload fun(self: Engine.SceneObject, type: "CanvasGroup"|Engine.CanvasGroup, includesInactive?: boolean): (Engine.CanvasGroup?)[]
---@overload fun(self: Engine.SceneObject, type: "CanvasScaler"|Engine.CanvasScaler, includesInactive?: boolean): (Engine.CanvasScaler?)[]
---@overload fun(self: Engine.SceneObject, type: "CarouselCell"|Engine.CarouselCell, includesInactive?: boolean): (Engine.CarouselCell?)[]
---@overload fun(self: Engine.SceneObject, type: "CarouselView"|Engine.CarouselView, includesInactive?: boolean): (Engine.CarouselView?)[]
---@overload fun(self: Engine.SceneObject, type: "ChildLayout"|Engine.ChildLayout, includesInactive?: boolean): (Engine.ChildLayout?)[]
---@overload fun(self: Engine.SceneObject, type: "ClipRect"|Engine.ClipRect, includesInactive?: boolean): (Engine.ClipRect?)[]
---@overload fun(self: Engine.SceneObject, type: "Collider"|Engine.Collider, includesInactive?: boolean): (Engine.Collider?)[]
---@overload fun(self: Engine.SceneObject, type: "Component"|Engine.Component, includesInactive?: boolean): (Engine.Component?)[]
---@overload fun(self: Engine.SceneObject, type: "Control"|Engine.Control, includesInactive?: boolean): (Engine.Control?)[]
---@overload fun(self: Engine.SceneObject, type: "Dropdown"|Engine.Dropdown, includesInactive?: boolean): (Engine.Dropdown?)[]
---@overload fun(self: Engine.SceneObject, type: "Graphic"|Engine.Graphic, includesInactive?: boolean): (Engine.Graphic?)[]
---@overload fun(self: Engine.SceneObject, type: "GridLayout"|Engine.GridLayout, includesInactive?: boolean): (Engine.GridLayout?)[]
---@overload fun(self: Engine.SceneObject, type: "Image"|Engine.Image, includesInactive?: boolean): (Engine.Image?)[]
---@overload fun(self: Engine.SceneObject, type: "Label"|Engine.Label, includesInactive?: boolean): (Engine.Label?)[]
---@overload fun(self: Engine.SceneObject, type: "LayoutSize"|Engine.LayoutSize, includesInactive?: boolean): (Engine.LayoutSize?)[]
---@overload fun(self: Engine.SceneObject, type: "LineView"|Engine.LineView, includesInactive?: boolean): (Engine.LineView?)[]
---@overload fun(self: Engine.SceneObject, type: "MeshEffect"|Engine.MeshEffect, includesInactive?: boolean): (Engine.MeshEffect?)[]
---@overload fun(self: Engine.SceneObject, type: "MeshView"|Engine.MeshView, includesInactive?: boolean): (Engine.MeshView?)[]
---@overload fun(self: Engine.SceneObject, type: "ParticleEmitter"|Engine.ParticleEmitter, includesInactive?: boolean): (Engine.ParticleEmitter?)[]
---@overload fun(self: Engine.SceneObject, type: "ScrollView"|Engine.ScrollView, includesInactive?: boolean): (Engine.ScrollView?)[]
---@overload fun(self: Engine.SceneObject, type: "Scrollbar"|Engine.Scrollbar, includesInactive?: boolean): (Engine.Scrollbar?)[]
---@overload fun(self: Engine.SceneObject, type: "SizeFitter"|Engine.SizeFitter, includesInactive?: boolean): (Engine.SizeFitter?)[]
---@overload fun(self: Engine.SceneObject, type: "Slider"|Engine.Slider, includesInactive?: boolean): (Engine.Slider?)[]
---@overload fun(self: Engine.SceneObject, type: "SnapScroller"|Engine.SnapScroller, includesInactive?: boolean): (Engine.SnapScroller?)[]
---@overload fun(self: Engine.SceneObject, type: "SphereCollider"|Engine.SphereCollider, includesInactive?: boolean): (Engine.SphereCollider?)[]
---@overload fun(self: Engine.SceneObject, type: "SpriteView"|Engine.SpriteView, includesInactive?: boolean): (Engine.SpriteView?)[]
---@overload fun(self: Engine.SceneObject, type: "StackLayout"|Engine.StackLayout, includesInactive?: boolean): (Engine.StackLayout?)[]
---@overload fun(self: Engine.SceneObject, type: "TextureImage"|Engine.TextureImage, includesInactive?: boolean): (Engine.TextureImage?)[]
---@overload fun(self: Engine.SceneObject, type: "Toggle"|Engine.Toggle, includesInactive?: boolean): (Engine.Toggle?)[]
---@overload fun(self: Engine.SceneObject, type: "ToggleGroup"|Engine.ToggleGroup, includesInactive?: boolean): (Engine.ToggleGroup?)[]
---@overload fun(self: Engine.SceneObject, type: "TrackControl"|Engine.TrackControl, includesInactive?: boolean): (Engine.TrackControl?)[]
---@overload fun(self: Engine.SceneObject, type: "Transform"|Engine.Transform, includesInactive?: boolean): (Engine.Transform?)[]
---@overload fun(self: Engine.SceneObject, type: "UiComponent"|Engine.UiComponent, includesInactive?: boolean): (Engine.UiComponent?)[]
---@overload fun(self: Engine.SceneObject, type: "UiParticles"|Engine.UiParticles, includesInactive?: boolean): (Engine.UiParticles?)[]
---@overload fun(self: Engine.SceneObject, type: "UiSkeleton"|Engine.UiSkeleton, includesInactive?: boolean): (Engine.UiSkeleton?)[]
---@overload fun(self: Engine.SceneObject, type: "UiTransform"|Engine.UiTransform, includesInactive?: boolean): (Engine.UiTransform?)[]
---@overload fun(self: Engine.SceneObject, type: "WorldRenderer"|Engine.WorldRenderer, includesInactive?: boolean): (Engine.WorldRenderer?)[]
function Host.Engine.SceneObject:GetComponentsInChildren(type, includesInactive) end

---Sets its position in the world.
---@param x number
---@param y number
---@param z number
function Host.Engine.SceneObject:SetPosition(x, y, z) end

---Sets its position in its parent.
---@param x number
---@param y number
---@param z number
function Host.Engine.SceneObject:SetLocalPosition(x, y, z) end

---Which characters a text tween would scramble with; there are no such tweens, and nothing acts on its values.
---@enum Engine.ScrambleMode
Host.Engine.ScrambleMode = {
    None = 0,
    All = 1,
    Upper = 2,
    Lower = 3,
    Digits = 4,
}

---What the game is drawn on.
---@class Engine.Screen
---@field width integer Read only. Its width, in pixels.
---@field height integer Read only. Its height, in pixels.
Host.Engine.Screen = {}

---Moves a content rectangle within a view by drags, the wheel and two optional scrollbars; give the view a ClipRect to clip. A normalized position is 0 at the left or bottom end and 1 at the other.
---@class Engine.ScrollView: Engine.UiComponent
---@field content Engine.UiTransform? The rectangle that moves.
---@field viewport Engine.UiTransform? The rectangle that it is seen through; nil means the view's own.
---@field horizontal boolean Whether it moves sideways.
---@field vertical boolean Whether it moves up and down.
---@field movementType Engine.MovementType What happens at an edge, a MovementType.
---@field elasticity number The spring's smoothing time, in seconds, of Elastic movement.
---@field inertia boolean Whether the content goes on moving after a drag.
---@field decelerationRate number The share of the velocity that is left after a second of coasting.
---@field scrollSensitivity number Units for each notch of the wheel.
---@field onValueChanged Engine.Event The event of a move; listeners get the normalized position as a Vector2, whenever it or the bounds change.
---@field horizontalScrollbar Engine.Scrollbar? The scrollbar of this axis; nil for none.
---@field horizontalScrollbarVisibility Engine.ScrollbarVisibility When the scrollbar of this axis shows, a ScrollbarVisibility.
---@field horizontalScrollbarSpacing number The room between the view and the scrollbar of this axis.
---@field horizontalNormalizedPosition number The position along this axis: 0 at the left or bottom end and 1 at the other; it is not held between them.
---@field verticalScrollbar Engine.Scrollbar? The scrollbar of this axis; nil for none.
---@field verticalScrollbarVisibility Engine.ScrollbarVisibility When the scrollbar of this axis shows, a ScrollbarVisibility.
---@field verticalScrollbarSpacing number The room between the view and the scrollbar of this axis.
---@field verticalNormalizedPosition number The position along this axis: 0 at the left or bottom end and 1 at the other; it is not held between them.
---@field velocity Engine.Vector2 The speed of the content, in units a second.
---@field normalizedPosition Engine.Vector2 The position along both axes, each 0 at the left or bottom end and 1 at the other.
Host.Engine.ScrollView = {}
Host.Engine.ScrollView.MovementType = Host.Engine.MovementType
Host.Engine.ScrollView.ScrollbarVisibility = Host.Engine.ScrollbarVisibility

---Whether it is enabled and has content.
---@return boolean
function Host.Engine.ScrollView:IsActive() end

---Stops the coasting and the spring at once.
function Host.Engine.ScrollView:StopMovement() end

---The bar of a scroll view; its value runs from 0 to 1, and beyond them while the content is pulled past an end.
---@class Engine.Scrollbar: Engine.TrackControl
---@field size number The share of the track that the handle covers, from 0 to 1.
Host.Engine.Scrollbar = {}

---When a scroll view shows a scrollbar.
---@enum Engine.ScrollbarVisibility
Host.Engine.ScrollbarVisibility = {
    ---Whenever its axis may move.
    Permanent = 0,
    ---While the content is larger than the view.
    AutoHide = 1,
    ---Likewise, and the view takes its room while it is hidden.
    AutoHideAndExpandViewport = 2,
}

---Plays tweens and calls functions along one line of time; it can be filled until it begins, and it takes each element over with the delay and loops that it has then.
---@class Engine.Sequence: Engine.Tween
Host.Engine.Sequence = {}

---Adds a tween, sequence or callback after the end of what is there; answers the sequence.
---@param element Engine.SequenceElement
---@return Engine.Sequence
function Host.Engine.Sequence:Append(element) end

---Adds an element at the place of the one added last, to run beside it; answers the sequence.
---@param element Engine.SequenceElement
---@return Engine.Sequence
function Host.Engine.Sequence:Join(element) end

---Adds an element at that time, in seconds from the start; answers the sequence.
---@param time number
---@param element Engine.SequenceElement
---@return Engine.Sequence
function Host.Engine.Sequence:Insert(time, element) end

---Adds a pause after the end of what is there; answers the sequence.
---@param seconds number
---@return Engine.Sequence
function Host.Engine.Sequence:AppendInterval(seconds) end

---Adds a call of the function, with no arguments, after the end of what is there; answers the sequence.
---@param function_ (fun())?
---@return Engine.Sequence
function Host.Engine.Sequence:AppendCallback(function_) end

---What a sequence consists of: a tween, a sequence or a callback.
---@class Engine.SequenceElement: Engine.Object
---@field type Engine.TweenType Read only. Which of those it is, a TweenType.
Host.Engine.SequenceElement = {}

---Values kept by key across runs, in a file that every change replaces at once. A change that cannot be written, as on a full disk, is kept for the run with a warning, and saved with the next that can. Keys and texts are kept as UTF-8: each byte sequence that is not is kept as U+FFFD. A text holds at most 1 MiB, and the file at most 4 MiB; a change past either is an error, and changes nothing.
---@class Engine.Settings
Host.Engine.Settings = {}

---Whether a value is kept under key.
---@param key string
---@return boolean
function Host.Engine.Settings.Has(key) end

---The integer kept under key, or fallback when there is none or it is text.
---@param key string
---@param fallback? integer
---@return integer
function Host.Engine.Settings.GetInt(key, fallback) end

---The text kept under key, or fallback when there is none or it is a number.
---@param key string
---@param fallback? string
---@return string
function Host.Engine.Settings.GetText(key, fallback) end

---Keeps the integer under key and saves.
---@param key string
---@param value integer
function Host.Engine.Settings.SetInt(key, value) end

---Keeps the text under key, with U+FFFD for what is not UTF-8, and saves.
---@param key string
---@param value string
function Host.Engine.Settings.SetText(key, value) end

---Forgets the value under key and saves.
---@param key string
function Host.Engine.Settings.Delete(key) end

---A .shader file: the program that a material draws with.
---@class Engine.Shader: Engine.Asset
Host.Engine.Shader = {}

---The built-in shader "Default", "Additive" or "Lit"; nil for any other name.
---@param name string
---@return Engine.Shader?
function Host.Engine.Shader.FindBuiltIn(name) end

---Gives its rectangle the size that its text, image or layout prefers.
---@class Engine.SizeFitter: Engine.UiComponent
---@field fitsWidth boolean Whether it sets the width; false by default.
---@field fitsHeight boolean Whether it sets the height; false by default.
Host.Engine.SizeFitter = {}

---A place on a bone, which shows one sprite or none; copied when it crosses into or out of Lua.
---@class Engine.SkeletonSlot
---@field name string The name that GetAttachment and SetAttachment find it by.
---@field bone Engine.Transform? The transform that it moves with: the skeleton's own, or one below it.
---@field attachment Engine.Sprite? The sprite that it shows, with its pivot at the bone's origin; nil shows nothing.
---@overload fun(name: string, bone: Engine.Transform?, attachment: Engine.Sprite?): Engine.SkeletonSlot
Host.Engine.SkeletonSlot = {}

---A control whose handle is dragged between a least and a greatest value.
---@class Engine.Slider: Engine.TrackControl
---@field min number The least value.
---@field max number The greatest value.
---@field isWhole boolean Whether the value is rounded to a whole number.
---@field fill Engine.UiTransform? A rectangle that spans its parent up to the value; a filled image is filled that far instead.
Host.Engine.Slider = {}

---Turns drags into a position among items that comes to rest on a whole one; a drag to the left, or upwards, leads to later items. It runs on real time.
---@class Engine.SnapScroller: Engine.UiComponent
---@field isVertical boolean Whether it follows drags up and down rather than sideways.
---@field sensitivity number The items that pass in a drag from one edge of the rectangle to the other.
---@field snapDuration number The seconds that it takes to come to rest on an item.
---@field position number Read only. Where it is, in items from the first.
---@field totalCount integer Read only. How many items there are.
Host.Engine.SnapScroller = {}

---Moves to the item at index (from 0) in duration seconds along the easing; in a loop it takes the shorter way. An index outside the items does nothing.
---@param index integer
---@param duration number
---@param easing? Engine.Ease
function Host.Engine.SnapScroller:ScrollTo(index, duration, easing) end

---A ball that rays can hit.
---@class Engine.SphereCollider: Engine.Collider
---@field radius number Its radius, in the object's space.
Host.Engine.SphereCollider = {}

---A rectangle of a texture, in pixels from its bottom-left corner.
---@class Engine.Sprite: Engine.Asset
---@field texture Engine.Texture? Read only. The texture that it is part of.
---@field rect Engine.Rect Read only. Its rectangle in the texture, in pixels from the bottom left.
---@field pivot Engine.Vector2 Read only. The point that it is placed by, from (0, 0) at its bottom left to (1, 1).
---@field pixelsPerUnit number Read only. The pixels of it that cover one unit of a canvas.
---@field border Engine.Insets Read only. What a sliced image does not stretch, in pixels.
---@overload fun(texture: Engine.Texture?, rect: Engine.Rect, pivot?: Engine.Vector2, pixelsPerUnit?: number, border?: Engine.Insets): Engine.Sprite?
Host.Engine.Sprite = {}

---Draws a sprite in its object's x-y plane, with its pivot at the origin.
---@class Engine.SpriteView: Engine.WorldRenderer
---@field sprite Engine.Sprite? The sprite that it draws; nil draws nothing.
---@field color Engine.Color The colour that multiplies the sprite's.
Host.Engine.SpriteView = {}

---Puts the children in a column or a row, each at the size that it wishes for. A child without a text, a picture, a layout or a LayoutSize wishes for none, so with the defaults a column lays it out as wide as itself and 0 high: turn setsWidth and setsHeight off for children that keep their own size.
---@class Engine.StackLayout: Engine.ChildLayout
---@field isVertical boolean True, the default, for a column from the top; false for a row from the left.
---@field spacing number The room between one child and the next; 0 by default.
---@field setsWidth boolean Whether it sets the children's widths; where it does not, they keep theirs. True by default.
---@field setsHeight boolean Whether it sets the children's heights; where it does not, they keep theirs. True by default.
---@field stretchesAcross boolean Whether the children whose size across it sets fill the stack's breadth; true by default.
Host.Engine.StackLayout = {}

---A .txt, .json or .bytes file.
---@class Engine.TextAsset: Engine.Asset
---@field text string Read only. Its bytes as text, less a byte-order mark.
---@field bytes string Read only. Its bytes, as they are in the file.
Host.Engine.TextAsset = {}

---A .png or .jpg file, or any other picture to draw with.
---@class Engine.Texture: Engine.Asset
---@field width integer Read only. Its width, in pixels.
---@field height integer Read only. Its height, in pixels.
---@field repeats boolean Whether coordinates beyond the edges wrap round, or stay at the edge.
Host.Engine.Texture = {}

---A texture of the PNG or JPEG picture in the text of bytes; bytes that are neither are an error.
---@param bytes string
---@return Engine.Texture
function Host.Engine.Texture.Decode(bytes) end

---Its pixels as the bytes of a PNG file.
---@return string
function Host.Engine.Texture:EncodePng() end

---Frees the pixels at once, whoever holds the texture; what uses it is not drawn any more.
function Host.Engine.Texture:Destroy() end

---Shows a texture, such as one that a camera draws into.
---@class Engine.TextureImage: Engine.Graphic
---@field texture Engine.Texture? The texture that it shows; nil shows a plain rectangle.
---@field uvRect Engine.Rect The part of the texture that it shows, in shares of its width and height.
Host.Engine.TextureImage = {}

---The clocks, in seconds; they move once a frame. In a window a frame adds the wall-clock time that it took; headless each frame adds 1/60 s, however long it took, so the clocks run ahead of the wall clock. What is said elsewhere to run on real time runs on unscaledTime. Only the network's time-outs follow the wall clock in both: wait on them, or on os.time(), for an answer from a server.
---@class Engine.Time
---@field time number Read only. Game time since the start; it runs at timeScale, and a frame adds at most a third of a second.
---@field deltaTime number Read only. The game time that the last frame took.
---@field unscaledTime number Read only. Time since the start, which timeScale does not change: the wall clock's in a window, 1/60 s a frame headless.
---@field unscaledDeltaTime number Read only. What the last frame added to unscaledTime: the time it took in a window, 1/60 s headless.
---@field fixedDeltaTime number Read only. The game time of one fixed step: 0.02.
---@field timeScale number How fast game time runs: 1 is real time and 0 stops it; a change takes effect with the next frame.
---@field frameCount integer Read only. The number of the running frame: 1 for the first, 0 before it.
Host.Engine.Time = {}

---A control that is on or off, and changes at a click.
---@class Engine.Toggle: Engine.Control
---@field isOn boolean Whether it is on; setting it calls onValueChanged when it changes.
---@field checkmark Engine.Graphic? The graphic that shows while it is on.
---@field group Engine.ToggleGroup? The group of which one toggle at a time is on; nil for none.
---@field onValueChanged Engine.Event The event of a change; listeners get the new state, true for on.
Host.Engine.Toggle = {}

---Sets the state without calling onValueChanged.
---@param isOn boolean
function Host.Engine.Toggle:SetOnSilently(isOn) end

---Lets one of the enabled toggles that name it be on at a time.
---@class Engine.ToggleGroup: Engine.Component
---@field allowsNone boolean Whether the one that is on may be turned off, leaving none.
Host.Engine.ToggleGroup = {}

---A finger on the screen as this frame sees it.
---@class Engine.Touch
---@field fingerId integer Read only. Its id, from 0, the same from its first frame to its last.
---@field position Engine.Vector2 Read only. Where it is, in screen pixels from the bottom left.
---@field phase Engine.TouchPhase Read only. Where it is in its touch, a TouchPhase.
Host.Engine.Touch = {}

---Where a finger is in its touch.
---@enum Engine.TouchPhase
Host.Engine.TouchPhase = {
    ---It came down in this frame.
    Began = 0,
    ---It has moved in this frame.
    Moved = 1,
    ---It is down and has not moved in this frame.
    Stationary = 2,
    ---It came up in this frame.
    Ended = 3,
}

---The base of the controls whose handle is dragged along a track, the handle's parent.
---@class Engine.TrackControl: Engine.Control
---@field direction Engine.TrackDirection The way the value grows, a TrackDirection.
---@field handle Engine.UiTransform? The rectangle that is dragged.
---@field value number The value; setting it calls onValueChanged when it changes.
---@field onValueChanged Engine.Event The event of a change of value; listeners get the new value.
Host.Engine.TrackControl = {}

---Sets the value without calling onValueChanged.
---@param value number
function Host.Engine.TrackControl:SetValueSilently(value) end

---The way in which the value of a slider or scrollbar grows.
---@enum Engine.TrackDirection
Host.Engine.TrackDirection = {
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3,
}

---Where a scene object stands in its parent; every object has exactly one.
---@class Engine.Transform: Engine.Component
---@field localPosition Engine.Vector3 Its position in its parent's space.
---@field localRotation Engine.Quaternion Its rotation in its parent's space.
---@field localScale Engine.Vector3 Its scale along its own axes.
---@field localEulerAngles Engine.Vector3 Its local rotation as angles about x, y and z, in degrees.
---@field position Engine.Vector3 Its position in the world.
---@field rotation Engine.Quaternion Its rotation in the world.
---@field parent Engine.Transform? Its parent's transform, or nil for a root; setting it keeps its place in the world, and nil makes it a root.
---@field childCount integer Read only. How many children its object has.
---@field siblingIndex integer Its place among its parent's children, from 0; an index past the end makes it the last.
Host.Engine.Transform = {}

---Moves it under the parent, or to the roots for nil, keeping its place in the world unless keepsWorldPlace is false, when it keeps its local values.
---@param parent Engine.Transform?
---@param keepsWorldPlace? boolean
function Host.Engine.Transform:SetParent(parent, keepsWorldPlace) end

---The world position of a point in its space.
---@param localPoint Engine.Vector3
---@return Engine.Vector3
function Host.Engine.Transform:ToWorld(localPoint) end

---The point in its space of a world position; an axis scaled to nothing gives 0.
---@param worldPoint Engine.Vector3
---@return Engine.Vector3
function Host.Engine.Transform:ToLocal(worldPoint) end

---The transform of the child at index, counted from 0; an index past the last is an error.
---@param index integer
---@return Engine.Transform
function Host.Engine.Transform:GetChild(index) end

---The transform of a descendant by its names from here down ("Bar/Fill"); nil when there is none.
---@param path string
---@return Engine.Transform?
function Host.Engine.Transform:Find(path) end

---Moves the transform to a world position over duration seconds.
---@param to Engine.Vector3
---@param duration number
---@return Engine.Vector3Tweener?
function Host.Engine.Transform:TweenMove(to, duration) end

---Moves the transform to a local position over duration seconds.
---@param to Engine.Vector3
---@param duration number
---@return Engine.Vector3Tweener?
function Host.Engine.Transform:TweenLocalMove(to, duration) end

---Scales the transform to a local scale over duration seconds.
---@param to Engine.Vector3
---@param duration number
---@return Engine.Vector3Tweener?
function Host.Engine.Transform:TweenScale(to, duration) end

---Turns the transform to local angles, or by them, in degrees, over duration seconds, as the RotateMode says.
---@param degrees Engine.Vector3
---@param duration number
---@param mode? Engine.RotateMode
---@return Engine.Vector3Tweener?
function Host.Engine.Transform:TweenRotate(degrees, duration, mode) end

---Something that changes over time, from the moment it is made until it completes or is killed.
---@class Engine.Tween: Engine.SequenceElement
---@field duration number Read only. The length of one pass, in seconds.
---@field isActive boolean Read only. Whether it has neither completed nor been killed.
---@field isPlaying boolean Read only. Whether it is active and not paused.
Host.Engine.Tween = {}

---Goes on after a pause.
function Host.Engine.Tween:Play() end

---Stops it where it is, until Play.
function Host.Engine.Tween:Pause() end

---Jumps to the end, with the callbacks; one that loops without end finishes its present pass.
function Host.Engine.Tween:Complete() end

---Ends it where it stands, or at its end with the callbacks when completes is true; it does nothing more after.
---@param completes? boolean
function Host.Engine.Tween:Kill(completes) end

---Sets the curve of its movement to an Ease.
---@param ease Engine.Ease
---@return Engine.Tween
---@overload fun(self: Engine.Tween, curve: Engine.Curve): Engine.Tween
function Host.Engine.Tween:SetEase(ease) end

---Sets the seconds before it begins.
---@param seconds number
---@return Engine.Tween
function Host.Engine.Tween:SetDelay(seconds) end

---Sets the number of passes, -1 for no end, and how each follows the last (Restart unless given).
---@param count integer
---@param type? Engine.LoopType
---@return Engine.Tween
function Host.Engine.Tween:SetLoops(count, type) end

---Makes it run on real time, whatever Time.timeScale is, or on game time for false.
---@param flag? boolean
---@return Engine.Tween
function Host.Engine.Tween:SetUnscaled(flag) end

---Sets the text that Tweens.Kill finds it by.
---@param id string
---@return Engine.Tween
function Host.Engine.Tween:SetId(id) end

---Ties it to the life of an object: it is killed when that is destroyed, and does as the LinkBehaviour says while it is inactive.
---@param object Engine.SceneObject
---@param behaviour? Engine.LinkBehaviour
---@return Engine.Tween
function Host.Engine.Tween:SetLink(object, behaviour) end

---Sets ease, delay, loops, time and id at once from TweenParameters.
---@param parameters Engine.TweenParameters
---@return Engine.Tween
function Host.Engine.Tween:SetParameters(parameters) end

---Sets the function, with no arguments, called once when the delay is over; nil removes it.
---@param callback (fun())?
---@return Engine.Tween
function Host.Engine.Tween:OnStart(callback) end

---Sets the function, with no arguments, called each frame that it moves; nil removes it.
---@param callback (fun())?
---@return Engine.Tween
function Host.Engine.Tween:OnUpdate(callback) end

---Sets the function, with no arguments, called at the end of each pass; nil removes it.
---@param callback (fun())?
---@return Engine.Tween
function Host.Engine.Tween:OnStepComplete(callback) end

---Sets the function, with no arguments, called when it completes; nil removes it.
---@param callback (fun())?
---@return Engine.Tween
function Host.Engine.Tween:OnComplete(callback) end

---A function that a sequence calls when it reaches its place.
---@class Engine.TweenCallback: Engine.SequenceElement
---@overload fun(function_: (fun())?): Engine.TweenCallback?
Host.Engine.TweenCallback = {}

---Methods of every tween that drive it.
---@class Engine.TweenControls
Host.Engine.TweenControls = {}

---How a tween is paced and named; fill one in and give it to many tweens with SetParameters. Copied when it crosses into or out of Lua.
---@class Engine.TweenParameters
---@field ease Engine.Ease The curve of its movement, an Ease.
---@field customEase (fun(arg1: number))? Used in place of ease when set: gets the fraction of time, from 0 to 1, and answers the fraction of the way; nil for none.
---@field delay number The seconds before it begins.
---@field loops integer The number of passes; -1 for no end.
---@field loopType Engine.LoopType How a pass follows the one before, a LoopType.
---@field isUnscaled boolean Whether it runs on real time, whatever Time.timeScale is.
---@field id string The text that Tweens.Kill finds it by; empty for none.
---@overload fun(): Engine.TweenParameters
Host.Engine.TweenParameters = {}

---Methods of every tween that set it up; each answers the tween, so that they chain.
---@class Engine.TweenSettings
Host.Engine.TweenSettings = {}

---Methods of transforms and other components that start a tween of them.
---@class Engine.TweenShortcuts
Host.Engine.TweenShortcuts = {}

---What a sequence element is.
---@enum Engine.TweenType
Host.Engine.TweenType = {
    Tweener = 0,
    Sequence = 1,
    Callback = 2,
}

---A tween that moves a number, a vector or a colour from where it is when it begins to an end value; one whose object is destroyed ends quietly.
---@class Engine.Tweener: Engine.Tween
Host.Engine.Tweener = {}

---Makes tweens, and plays them after each frame's routines.
---@class Engine.Tweens
---@field activeCount integer Read only. How many tweens are active.
Host.Engine.Tweens = {}

---A new, empty sequence; it can be filled until it begins.
---@return Engine.Sequence?
function Host.Engine.Tweens.Sequence() end

---Kills the tweens of that id, completing them first when completes is true; answers how many there were.
---@param id string
---@param completes? boolean
---@return integer
function Host.Engine.Tweens.Kill(id, completes) end

---Kills every tween, completing each first when completes is true.
---@param completes? boolean
function Host.Engine.Tweens.KillAll(completes) end

---Kills every tween, and gives back the memory that held them.
function Host.Engine.Tweens.Clear() end

---The base of the components that work on a rectangle; adding one gives its object a UiTransform.
---@class Engine.UiComponent: Engine.Component
---@field canvas Engine.Canvas? Read only. The nearest enabled canvas on its object or above it; nil when there is none.
Host.Engine.UiComponent = {}

---Turns the input into UI events at the start of each frame.
---@class Engine.UiEvents
---@field selected Engine.SceneObject? The object that the keys act on: the control that was pressed or moved to last; nil for none.
Host.Engine.UiEvents = {}

---Whether that finger, or by default the mouse, is over a graphic that takes ray casts.
---@param pointerId? integer
---@return boolean
function Host.Engine.UiEvents.IsPointerOverUi(pointerId) end

---The objects whose graphics a pointer at that point (in screen pixels) would hit, from front to back.
---@param screenPoint Engine.Vector2
---@return (Engine.SceneObject?)[]
function Host.Engine.UiEvents.ObjectsAt(screenPoint) end

---Draws the particle emitters of its object and of those below it on the canvas, in its object's turn, clipped and faded like a graphic.
---@class Engine.UiParticles: Engine.UiComponent
---@field scale number The units of the canvas that one unit of the effect covers.
Host.Engine.UiParticles = {}

---A figure of sprites on a canvas: its bones are objects below it, which an Animator or anything else moves, and its slots are drawn in their order.
---@class Engine.UiSkeleton: Engine.Graphic
---@field slots Engine.SkeletonSlot[] Its slots, in drawing order; all attachments must be of one texture.
Host.Engine.UiSkeleton = {}

---The sprite in that slot; an unknown slot is an error.
---@param slotName string
---@return Engine.Sprite?
function Host.Engine.UiSkeleton:GetAttachment(slotName) end

---Shows the sprite in that slot, or nothing for nil; it must be of the texture of the others.
---@param slotName string
---@param attachment Engine.Sprite?
function Host.Engine.UiSkeleton:SetAttachment(slotName, attachment) end

---A transform with a rectangle, placed against its parent's; anchors and pivot are shares of a rectangle, from (0, 0) at the bottom left to (1, 1).
---@class Engine.UiTransform: Engine.Transform
---@field anchorMin Engine.Vector2 Where the lower left corner is anchored in the parent's rectangle.
---@field anchorMax Engine.Vector2 Where the upper right corner is anchored in the parent's rectangle.
---@field pivot Engine.Vector2 The point of the rectangle that it turns and scales about, and that its position is of.
---@field anchoredPosition Engine.Vector2 From the pivot's counterpart between the anchors to the pivot.
---@field sizeDelta Engine.Vector2 How much larger the rectangle is than the space between its anchors.
---@field rect Engine.Rect Read only. The rectangle in the object's own space, whose origin is the pivot.
Host.Engine.UiTransform = {}

---Makes it cover its parent's rectangle.
function Host.Engine.UiTransform:FillParent() end

---The upright rectangle around this one in the space of another transform.
---@param space Engine.Transform
---@return Engine.Rect
function Host.Engine.UiTransform:BoundsIn(space) end

---Where a screen point falls on the rectangle's plane; nil when it misses. A nil camera is the overlay.
---@param screenPoint Engine.Vector2
---@param camera Engine.Camera?
---@return Engine.Vector3?
function Host.Engine.UiTransform:ScreenToWorld(screenPoint, camera) end

---The same point in the object's own space; nil when it misses.
---@param screenPoint Engine.Vector2
---@param camera Engine.Camera?
---@return Engine.Vector2?
function Host.Engine.UiTransform:ScreenToLocal(screenPoint, camera) end

---Whether a screen point falls within the rectangle; a nil camera is the overlay.
---@param screenPoint Engine.Vector2
---@param camera Engine.Camera?
---@return boolean
function Host.Engine.UiTransform:ContainsScreenPoint(screenPoint, camera) end

---Lays out this rectangle, and those that its layout reaches, at once.
function Host.Engine.UiTransform:RebuildLayoutNow() end

---In which part of the frame a tween would move; every tween moves in the same part, and nothing acts on its values.
---@enum Engine.UpdateType
Host.Engine.UpdateType = {
    Normal = 0,
    Late = 1,
    Fixed = 2,
    Manual = 3,
}

---A 2D vector or point, copied when it crosses into or out of Lua.
---@class Engine.Vector2
---@field x number The x component.
---@field y number The y component.
---@field length number Read only. The length of the vector.
---@field normalized Engine.Vector2 Read only. The vector of length 1 in the same direction, or zero for zero.
---@field zero Engine.Vector2 Read only. The vector of zeroes.
---@field one Engine.Vector2 Read only. The vector of ones.
---@operator add(Engine.Vector2): Engine.Vector2
---@operator sub(Engine.Vector2): Engine.Vector2
---@operator mul(number): Engine.Vector2
---@operator mul(Engine.Vector2): Engine.Vector2
---@operator div(number): Engine.Vector2
---@operator unm: Engine.Vector2
---@overload fun(x?: number, y?: number): Engine.Vector2
Host.Engine.Vector2 = {}

---The value t of the way from from to to; t is clamped to 0 to 1.
---@param from Engine.Vector2
---@param to Engine.Vector2
---@param t number
---@return Engine.Vector2
function Host.Engine.Vector2.Lerp(from, to, t) end

---The distance between two points.
---@param a Engine.Vector2
---@param b Engine.Vector2
---@return number
function Host.Engine.Vector2.Distance(a, b) end

---The dot product.
---@param a Engine.Vector2
---@param b Engine.Vector2
---@return number
function Host.Engine.Vector2.Dot(a, b) end

---A 3D vector or point, copied when it crosses into or out of Lua.
---@class Engine.Vector3
---@field x number The x component.
---@field y number The y component.
---@field z number The z component.
---@field length number Read only. The length of the vector.
---@field normalized Engine.Vector3 Read only. The vector of length 1 in the same direction, or zero for zero.
---@field zero Engine.Vector3 Read only. The vector of zeroes.
---@field one Engine.Vector3 Read only. The vector of ones.
---@operator add(Engine.Vector3): Engine.Vector3
---@operator sub(Engine.Vector3): Engine.Vector3
---@operator mul(number): Engine.Vector3
---@operator mul(Engine.Vector3): Engine.Vector3
---@operator div(number): Engine.Vector3
---@operator unm: Engine.Vector3
---@overload fun(x?: number, y?: number, z?: number): Engine.Vector3
Host.Engine.Vector3 = {}

---The cross product.
---@param a Engine.Vector3
---@param b Engine.Vector3
---@return Engine.Vector3
function Host.Engine.Vector3.Cross(a, b) end

---The value t of the way from from to to; t is clamped to 0 to 1.
---@param from Engine.Vector3
---@param to Engine.Vector3
---@param t number
---@return Engine.Vector3
function Host.Engine.Vector3.Lerp(from, to, t) end

---The distance between two points.
---@param a Engine.Vector3
---@param b Engine.Vector3
---@return number
function Host.Engine.Vector3.Distance(a, b) end

---The dot product.
---@param a Engine.Vector3
---@param b Engine.Vector3
---@return number
function Host.Engine.Vector3.Dot(a, b) end

---A tweener of a 3D vector, which can be held to some of its axes.
---@class Engine.Vector3Tweener: Engine.Tweener
Host.Engine.Vector3Tweener = {}

---Moves only the axes of the AxisConstraint, and keeps the others as they begin; answers the tween.
---@param axes Engine.AxisConstraint
---@return Engine.Tween
function Host.Engine.Vector3Tweener:SetAxes(axes) end

---A 4D vector, copied when it crosses into or out of Lua.
---@class Engine.Vector4
---@field x number The x component.
---@field y number The y component.
---@field z number The z component.
---@field w number The w component.
---@field length number Read only. The length of the vector.
---@field normalized Engine.Vector4 Read only. The vector of length 1 in the same direction, or zero for zero.
---@field zero Engine.Vector4 Read only. The vector of zeroes.
---@field one Engine.Vector4 Read only. The vector of ones.
---@operator add(Engine.Vector4): Engine.Vector4
---@operator sub(Engine.Vector4): Engine.Vector4
---@operator mul(number): Engine.Vector4
---@operator mul(Engine.Vector4): Engine.Vector4
---@operator div(number): Engine.Vector4
---@operator unm: Engine.Vector4
---@overload fun(x?: number, y?: number, z?: number, w?: number): Engine.Vector4
Host.Engine.Vector4 = {}

---The value t of the way from from to to; t is clamped to 0 to 1.
---@param from Engine.Vector4
---@param to Engine.Vector4
---@param t number
---@return Engine.Vector4
function Host.Engine.Vector4.Lerp(from, to, t) end

---The distance between two points.
---@param a Engine.Vector4
---@param b Engine.Vector4
---@return number
function Host.Engine.Vector4.Distance(a, b) end

---The dot product.
---@param a Engine.Vector4
---@param b Engine.Vector4
---@return number
function Host.Engine.Vector4.Dot(a, b) end

---Tweens of values that belong to no object.
---@class Engine.VirtualTween
Host.Engine.VirtualTween = {}

---A tween from a number to another over duration seconds, which calls apply with the value in each frame.
---@param from number
---@param to number
---@param duration number
---@param apply (fun(arg1: number))?
---@return Engine.Tweener?
---@overload fun(from: Engine.Vector2, to: Engine.Vector2, duration: number, apply: (fun(arg1: Engine.Vector2))?): Engine.Tweener?
---@overload fun(from: Engine.Vector3, to: Engine.Vector3, duration: number, apply: (fun(arg1: Engine.Vector3))?): Engine.Vector3Tweener?
---@overload fun(from: Engine.Color, to: Engine.Color, duration: number, apply: (fun(arg1: Engine.Color))?): Engine.Tweener?
function Host.Engine.VirtualTween.Between(from, to, duration, apply) end

---The base of what cameras see in the world.
---@class Engine.WorldRenderer: Engine.Component
---@field material Engine.Material? The material that it draws with; nil means the default one.
---@field sortingOrder integer Among blended things the higher is drawn later, whatever their distance.
Host.Engine.WorldRenderer = {}

---Its material, after replacing it by a copy that nothing else uses, so that a change shows only here.
---@return Engine.Material?
function Host.Engine.WorldRenderer:OwnMaterial() end

-- What the game defines and the host calls: docs/events.md lists the events, and docs/drawing.md the calls of
-- the bound objects and views.

---The game's table of the functions that the host calls.
nox = {}

---Called each frame, once the scene has a ScheduleManager, and in a worker state at each tick.
---@param dt number The frame's time in seconds.
function nox.update(dt) end

---Called each fixed step, once the scene has a ScheduleManager.
---@param dt number The fixed step in seconds.
function nox.fixedUpdate(dt) end

---Called for each event that docs/events.md lists.
---@param name string The event, such as "evt_onApplicationPause".
---@param argument? any A text, a boolean or a table, for the events that have one.
function nox.emit(name, argument) end

---Calls the method name of the Lua object bound to ObjectPool.curObj, with the argument slots arg1 to argCount.
---@param name string
---@param argCount integer
function nox.invokePool(name, argCount) end

---Calls the method name of the view bound to UiManager.curUi.
---@param name string
function nox.invokeUi(name) end

---Called, where the game defines it, with the text of each script error that the host contains.
---@param text string The error and its traceback.
function __G__TRACKBACK__(text) end

---The game's table of views: the host writes the keys below before a call of nox.invokeUi or of a method of it.
UiManager = {}
---The view that the call is about.
---@type Engine.SceneObject?
UiManager.curUi = nil
---The Lua class of the view being bound.
---@type string?
UiManager.clsName = nil
---An object handed over before bindObjToUi.
---@type Engine.SceneObject?
UiManager._bindObj = nil
---The button or toggle that a click came from.
---@type Engine.SceneObject?
UiManager.target = nil

---Called on the first frame of a GameScene, and by GameScene:LoadSceneLogic.
---@param name string
function UiManager:showScene(name) end

---Called for a click that a UiView or LuaComponent passes on: "buy;3" on a UiView's OnLuaClick comes as "buy",
---"3"; a toggle's state comes second.
---@param name string
---@param ... string|boolean
function UiManager:onLuaClick(name, ...) end

---Called by a LuaComponent at its creation, with its luaName.
---@param name string
function UiManager:bindCurUi(name) end

---Called by a LuaComponent at its creation.
function UiManager:onAwake() end

---Called by a LuaComponent at its start.
function UiManager:onStart() end

---Called by a LuaComponent when it is destroyed.
function UiManager:onDestroy() end

---The game's table of bound objects: the host writes the keys below, and the argument slots arg0, arg1 and on,
---before a call of nox.invokePool or of a method of it.
ObjectPool = {}
---The object that the call is about.
---@type Engine.SceneObject?
ObjectPool.curObj = nil
---The Lua class of the object being bound.
---@type string?
ObjectPool.clsName = nil
---An object handed over before bindObjToUi.
---@type Engine.SceneObject?
ObjectPool._bindObj = nil
---The argument slots, which LuaManager.PushLuaArg writes: before a call of nox.invokePool(name, argCount), arg1 to
---argCount hold the call's arguments, and a call of more than ten goes on past arg10.
---@type any
ObjectPool.arg0 = nil
---@type any
ObjectPool.arg1 = nil
---@type any
ObjectPool.arg2 = nil
---@type any
ObjectPool.arg3 = nil
---@type any
ObjectPool.arg4 = nil
---@type any
ObjectPool.arg5 = nil
---@type any
ObjectPool.arg6 = nil
---@type any
ObjectPool.arg7 = nil
---@type any
ObjectPool.arg8 = nil
---@type any
ObjectPool.arg9 = nil
---@type any
ObjectPool.arg10 = nil

---Called by an I18N at its creation without a text, and by I18N:UpdateI18n with its label's first text.
---@param text? string
function ObjectPool:onI18n(text) end

---Called by an I18Img whose autoSize is false, with its sprite's key.
---@param key string
function ObjectPool:onI18Img(key) end

---Called by an I18Img whose autoSize is true, with its sprite's key.
---@param key string
function ObjectPool:onI18ImgAS(key) end

---The game's table of its update, where the game has one: the host calls it before it requires main again.
AddrHotUpdate = {}

---Unloads the game's modules, so that requiring main runs it anew.
function AddrHotUpdate:unLoadPakage() end

---The module HotFixManager's table, for LuaManager:InitHotFixLua.
HotFixManager = {}

---Called by LuaManager:InitHotFixLua after it requires HotFixManager.
function HotFixManager:starHotfix() end

---In a worker state: a chunk that the host runs in the main state after the tick, and then empties.
---@type string?
LuaJobResult = nil

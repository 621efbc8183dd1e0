local Welcome = {}

function Welcome:onAwake()
    self.taps = 0
    self.counter = self.objs.Counter:GetComponent("Label")
end

function Welcome:tap()
    self.taps = self.taps + 1
    self.counter.text = ("Taps: %d"):format(self.taps)
    Host.Engine.Log.Info(self.counter.text)
end

return Welcome

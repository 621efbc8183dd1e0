#pragma once

#include "engine/reflect/Class.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nox {

class ReadAhead;

enum class LoadStatus { Running, Succeeded, Failed };

/// One load, which keeps its asset loaded until it is released. Copies stand for the same load; a default
/// or released handle is invalid, and reads as failed. Main thread only.
class LoadHandle {
public:
    LoadHandle() = default;

    bool IsValid() const { return _load && !_load->isReleased; }
    LoadStatus Status() const { return IsValid() ? _load->status : LoadStatus::Failed; }
    bool IsDone() const { return Status() != LoadStatus::Running; }
    /// Why the load failed.
    std::string ErrorText() const { return IsValid() ? _load->error : "the load has been released"; }

    /// The asset, when the load has succeeded and it is a T.
    template <class T>
    std::shared_ptr<T> Result() const {
        if (!IsValid() || !_load->result || !_load->result->GetClass().IsA(ClassOf<T>()))
            return nullptr;
        return std::static_pointer_cast<T>(_load->result);
    }

    /// Finishes the load here and now.
    void Wait() const;

    /// Calls `callback` when the load finishes, or at once if it has. Releasing it first cancels that.
    void OnComplete(std::function<void(const LoadHandle&)> callback) const;

    void Release() const;

private:
    friend class Content;

    struct Load {
        std::function<std::shared_ptr<Object>()> work;
        std::shared_ptr<ReadAhead> readAhead;
        LoadStatus status = LoadStatus::Running;
        std::shared_ptr<Object> result;
        std::string error;
        std::vector<std::function<void(const LoadHandle&)>> callbacks;
        bool isReleased = false;
    };

    std::shared_ptr<Load> _load;
};

} // namespace nox

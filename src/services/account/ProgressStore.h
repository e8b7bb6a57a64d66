#pragma once

#include "runtime/base/Ref.h"
#include "services/account/AuthenticationResponse.h"

namespace quillaby {

/// What logging in and out asks of the child's progress.
class ProgressStore : public Tracked {
public:
    /// Takes over the document in the answer, if there is one that can be read.
    virtual void ProcessProgress(const AuthenticationResponse& response) = 0;
    /// Takes over the account's document or, while nobody is logged in, the device's.
    virtual void LoadProgress() = 0;
    /// Stores the progress on the device, and sends the account either all of it or the queued updates.
    virtual void SaveProgress(bool uploadFull) = 0;
    /// Starts from nothing, and stores that.
    virtual void ResetProgress() = 0;
};

}  // namespace quillaby

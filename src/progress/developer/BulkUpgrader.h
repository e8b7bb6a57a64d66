#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/base/Json.h"
#include "services/backend/HttpManager.h"

namespace quillaby {

struct UpgradeTask {
    std::int64_t id = 0;  ///< The profile's.
    std::string data;     ///< Its progress document, of either version.

    void Fields(JsonFields& field) {
        field("id", id);
        field("data", data);
    }
};

struct BulkUpgrade {
    std::vector<UpgradeTask> tasks;

    void Fields(JsonFields& field) { field("tasks", tasks); }
};

/// Migrates every document on the backend to the current version. Its calls answer only to the developer token.
class BulkUpgrader {
public:
    static constexpr const char* BULK_PATH = "/api/progress/bulk";

    /// Fetches, converts and sends back. A document that cannot be read stops it before anything is sent.
    static void DoUpgrade();

    static void LoadData(HttpManager::OnSuccess onSuccess);
    static void DoBulkUpgrade(BulkUpgrade& bu);
    static void Update(const BulkUpgrade& bu);

private:
    struct Versioned {
        std::string version;

        void Fields(JsonFields& field) { field("version", version); }
    };
};

}  // namespace quillaby

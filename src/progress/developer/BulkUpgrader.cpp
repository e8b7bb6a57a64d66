/*
 * Runs as a chain of callbacks: the fetched batch is parsed, converted in place and put back to
 * the same path. A failed request is logged and ends the chain.
 */
#include "progress/developer/BulkUpgrader.h"

#include "progress/developer/ProgressUpgrader.h"

namespace quillaby {

void BulkUpgrader::DoUpgrade() {
    LoadData([](const std::string& answer) {
        Log::Debug("Data Loaded");
        auto bulk = Json::FromText<BulkUpgrade>(answer);
        DoBulkUpgrade(bulk);
        Update(bulk);
    });
}

void BulkUpgrader::LoadData(HttpManager::OnSuccess onSuccess) {
    HttpManager::Instance().Get(BULK_PATH, std::move(onSuccess),
                                [](const Error& error) { Log::Error("Error fetching data: {}", error.ToString()); });
}

void BulkUpgrader::DoBulkUpgrade(BulkUpgrade& bu) {
    for (UpgradeTask& task : bu.tasks) {
        // A task's data is itself JSON text, so its version is read first, to choose the form for
        // the full parse. Tasks of the current version stay in the batch and go back with their
        // data untouched.
        if (Json::FromText<Versioned>(task.data).version == GameProgress::VERSION) {
            Log::Debug("profile: {} is already upgraded", task.id);
        } else {
            task.data = Json::ToText(ProgressUpgrader::UpgradeProgress(Json::FromText<GameProgressV1>(task.data)));
        }
    }
}

void BulkUpgrader::Update(const BulkUpgrade& bu) {
    HttpManager::Instance().Put(
        BULK_PATH, Json::ToText(bu), [](const std::string&) { Log::Debug("Upgraded successfully"); },
        [](const Error& error) { Log::Error("Error: {}", error.ToString()); });
}

}  // namespace quillaby

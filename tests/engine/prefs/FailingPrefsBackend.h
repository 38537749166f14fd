// A test backend whose "disk" is a map the test keeps hold of, and whose commits can be made to fail.
#pragma once

#include "engine/prefs/Prefs.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct FakeDisk {
    std::map<std::string, PrefValue, std::less<>> contents;
    bool fail = false;     // every commit fails while set, as on a full disk
    int attempts = 0;      // commits asked for, failed ones included
    int waitedForDisk = 0; // successful commits that were asked to wait for the disk
    std::vector<std::vector<PrefsBackend::Change>> commits; // successful ones, in order
    std::string notice;
};

class FailingPrefsBackend final : public PrefsBackend {
public:
    explicit FailingPrefsBackend(std::shared_ptr<FakeDisk> disk) : disk_(std::move(disk)) {}

    std::vector<std::pair<std::string, PrefValue>> LoadAll() override {
        return {disk_->contents.begin(), disk_->contents.end()};
    }
    bool Commit(const std::vector<Change>& changes, bool waitForDisk) override {
        ++disk_->attempts;
        if (disk_->fail) return false;
        for (const Change& c : changes) {
            if (c.value)
                disk_->contents.insert_or_assign(c.key, *c.value);
            else
                disk_->contents.erase(c.key);
        }
        disk_->commits.push_back(changes);
        if (waitForDisk) ++disk_->waitedForDisk;
        return true;
    }
    std::string StartupNotice() const override { return disk_->notice; }
    std::string LastError() const override { return disk_->fail ? "no space left on the fake disk" : ""; }

private:
    std::shared_ptr<FakeDisk> disk_;
};

} // namespace engine

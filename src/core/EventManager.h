#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Subscriber.h"
#include "runtime/base/PerRun.h"
#include "runtime/base/Ref.h"

namespace quillaby {

/// The bus that connects parts of the game which do not hold each other. Delivery is over when `Publish` returns.
class EventManager {
public:
    static constexpr const char* SCALES_LOADED = "SCALES_LOADED";
    static constexpr const char* CITY_LOADED = "CITY_LOADED";
    static constexpr const char* WALLET_UPDATED = "WALLET_UPDATED";
    static constexpr const char* UPGRADE_AVAILABLE = "UPGRADE_AVAILABLE";
    static constexpr const char* HELPER_SKIP = "HELPER_SKIP";
    static constexpr const char* HELPER_CLOSED = "HELPER_CLOSED";
    static constexpr const char* BUILDING_UPGRADED = "BUILDING_UPGRADED";
    /// Carries a float: the captured piece's weight, negative when it was the player's.
    static constexpr const char* PIECE_BALANCE_CHANGED = "PIECE_BALANCE_CHANGED";
    static constexpr const char* BOARD_POSITION_SET = "BOARD_POSITION_SET";
    static constexpr const char* SECOND_FAILURE = "SECOND_FAILURE";
    /// These four carry a bool: logged in, sound on, puzzle solved.
    static constexpr const char* ON_LOGGED_IN = "ON_LOGGED_IN";
    static constexpr const char* ON_LOGGED_OUT = "ON_LOGGED_OUT";
    static constexpr const char* SOUND_ENABLED_CHANGED = "SOUND_ENABLED_CHANGED";
    static constexpr const char* SOLUTION_ATTEMPT = "SOLUTION_ATTEMPT";

    static EventManager& Instance() { return PerRun<EventManager>(); }

    /// `subscriber` is both a `Subscriber` and `Tracked`, and its registration ends with it. A second one changes
    /// nothing.
    template <class Listener>
    void Register(std::string_view key, Listener& subscriber) {
        Add(key, {&subscriber, Ref<const Tracked>(subscriber)});
    }
    void Unregister(std::string_view key, const Subscriber& subscriber);

    /// Reaches those who were registered when it began and still are when their turn comes.
    void Publish(std::string_view key, Subscriber::Sender sender, Subscriber::Arguments args = {});
    /// Publishes only the first time in a run that it is called with this key, whether or not anybody listens then.
    void PublishOnce(std::string_view key, Subscriber::Sender sender, Subscriber::Arguments args = {});

private:
    struct Registration {
        Subscriber* subscriber;
        Ref<const Tracked> alive;
    };

    void Add(std::string_view key, const Registration& registration);
    bool IsRegistered(std::string_view key, const Subscriber* subscriber);
    /// The key's registrations whose subscribers still exist.
    std::vector<Registration>& GetHandler(std::string_view key);

    std::map<std::string, std::vector<Registration>> handlersMap_;
    std::set<std::string> published_;
};

}  // namespace quillaby

#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

/// Who is told of a control's event: first the listeners bound in the scene data, then those added by code.
template <class... Arguments>
class Listeners {
public:
    using Listener = std::function<void(Arguments...)>;

    void bindInScene(Listener listener) { fromScene.push_back(std::move(listener)); }
    void add(Listener listener) { fromCode.push_back(std::move(listener)); }
    void replaceAdded(Listener listener) { fromCode = {std::move(listener)}; }
    /// Removes what code has added; the scene's own listeners stay.
    void removeAdded() { fromCode.clear(); }

    /// A listener may change the lists; the change holds from the next event on.
    void notify(Arguments... arguments) const {
        std::vector<Listener> listeners = fromScene;
        listeners.insert(listeners.end(), fromCode.begin(), fromCode.end());
        for (const Listener& listener : listeners)
            listener(arguments...);
    }

private:
    std::vector<Listener> fromScene;
    std::vector<Listener> fromCode;
};

} // namespace platform

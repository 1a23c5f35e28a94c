#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Label.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

/// A short message that goes away by itself. A new one replaces the one on screen.
class Toast : public Control {
public:
    /// The scene's toast, which all components share.
    static Toast& of(const Scene& scene);

    /// The label lies on a child of the toast's object.
    explicit Toast(Label& label) : label(label) {}

    /// For the minimum time, without an icon.
    void show(std::string_view text) { show(text, minimumTime, ""); }
    void show(std::string_view text, float duration, std::string_view icon);

    void draw(Canvas&, Rect) const override {}
    std::vector<std::string> pictures() const override;

    float minimumTime = 2;
    bool hideOnTap = false;
    std::map<std::string, std::string, std::less<>> iconPictures;

private:
    void onWake() override { object().setActive(false); }
    void onFrame() override;
    void onTap() override;
    bool passesDrag() const override { return true; }

    Label& label;
    double hideAt = 0;
};

} // namespace platform

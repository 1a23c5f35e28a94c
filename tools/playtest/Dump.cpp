/*
 * Writes the state of a scene as one JSON object whose keys are the names of the scene's objects.
 * Names and label texts go through one escaping function, while numbers and flags are streamed
 * directly, in the format set on the stream at the start.
 */
#include "tools/playtest/Dump.h"

#include "platform/ui/Control.h"
#include "platform/ui/Label.h"

#include <iomanip>
#include <sstream>

namespace tools {
namespace {

void writeString(std::ostream& json, std::string_view text) {
    json << '"';
    for (const char c : text) {
        if (c == '"' || c == '\\')
            json << '\\' << c;
        else if (c == '\n')
            json << "\\n";
        else if (static_cast<unsigned char>(c) < ' ')
            json << "\\u" << std::hex << std::setw(4) << std::setfill('0') << +c << std::dec;
        else
            json << c;
    }
    json << '"';
}

} // namespace

std::string dump(const platform::Scene& scene) {
    std::ostringstream json;
    json << std::boolalpha << std::setprecision(8);
    const char* separator = "{";
    for (const platform::Object& object : scene.objects()) {
        const platform::Rect rect = object.rect();
        // Gives the opening brace before the first object and a comma before the later ones.
        json << std::exchange(separator, ", ");
        writeString(json, object.name());
        json << ": {\"visible\": " << object.isVisible();
        json << ", \"rect\": [" << rect.x << ", " << rect.y << ", " << rect.w << ", " << rect.h << "]";
        if (const auto* label = object.find<platform::Label>()) {
            json << ", \"text\": ";
            writeString(json, label->text());
        }
        // A panel is left out even where it is found as a control, so it shows no interactable
        // flag.
        if (const auto* control = object.find<platform::Control>(); control && !object.find<platform::Panel>())
            json << ", \"interactable\": " << control->interactable;
        json << '}';
    }
    json << '}';
    return json.str();
}

} // namespace tools

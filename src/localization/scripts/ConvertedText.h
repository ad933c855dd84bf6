#pragma once

#include "engine/scene/Object.h"

class Text;

namespace Kuvo::Localization {

// A component that rewrites the Text or the InputField on its own object.
class ConvertedText : public Component {
public:
    std::string OriginalText;    // Before the last conversion.
    std::string Convertedvalue;  // After it.

protected:
    // The Text on the object, or the one in its InputField; null with neither.
    Text* Display() const;
    void Write(const std::string& text) const;
    void Rewrite(const std::function<std::string(std::string)>& convert);
};

}  // namespace Kuvo::Localization

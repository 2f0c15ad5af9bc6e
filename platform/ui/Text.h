#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/TextAnchor.h"

namespace Engine {

// A text label. Rich-text tags ("<color=#FF0000FF>...</color>") stay part of
// the text as written: the headless engine lays nothing out, and the game
// reads back what it set.
class Text final : public Component {
public:
    ENGINE_CLASS(Text, Component)
    void ReadFields(FieldReader& fields) override;

    const std::string& GetText() const { return _text; }
    // An lvalue is assigned, so the label's storage is reused; an rvalue is taken over.
    void SetText(const std::string& text) { _text = text; }
    void SetText(std::string&& text) { _text = std::move(text); }
    // Room for texts up to `bytes` long, so setting them later allocates nothing.
    void ReserveText(std::size_t bytes) { _text.reserve(bytes); }
    std::size_t TextCapacity() const { return _text.capacity(); }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float GetAlpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    bool GetRichText() const { return _richText; }
    void SetRichText(bool richText) { _richText = richText; }

    float GetFontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }

    // Where the text sits in its box (authored "alignment": "MiddleCenter" ...).
    TextAnchor GetAlignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }

private:
    std::string _text;
    Color _color = Color::White();
    bool _richText = true;
    float _fontSize = 36.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
};

}  // namespace Engine

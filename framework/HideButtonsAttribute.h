#pragma once

// Marks a field whose editor shows no buttons. It carries no data: holding
// one is the whole message.
struct HideButtonsAttribute {
    friend bool operator==(const HideButtonsAttribute&, const HideButtonsAttribute&) = default;
};

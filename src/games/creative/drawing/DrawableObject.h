#pragma once

#include <deque>

#include "engine/Game.h"
#include "games/creative/common/Pixels.h"

// The canvas: the picture being drawn on, and its undo history.
class DrawableObject final : public Component {
public:
    static constexpr std::size_t MOST_STEPS = 11;
    static constexpr int floodFillTolerance = 15;

    Event<> onStepSaved;

    // Takes over the texture and starts a new history with it.
    void SetSprite(std::shared_ptr<Texture> picture);
    Texture& GetTexture() const { return *texture; }
    PixelPoint WorldToPixelCoordinates(Vec2 world) const;

    // Ends an action: the picture as it is now becomes the latest step.
    void saveStep();
    // Undoes the latest action; the oldest step stays.
    void stepBack();
    // Goes back to the picture as it was loaded, leaving the history as it is.
    void ClearImage() { Restore(InitialText); }
    bool HasActions() const { return steps.size() >= 2; }

    // A drawing is mostly flat colour, so its runs take a small part of the memory that its pixels would.
    struct Run {
        Pixel color;
        int length;
        bool operator==(const Run&) const = default;
    };
    using Snapshot = std::vector<Run>;

    Snapshot TakeSnapshot() const;
    // Whether the picture shows other pixels than when it was opened or last kept, whatever the history.
    bool IsChanged() const { return TakeSnapshot() != kept; }
    // The picture as it was when the snapshot was taken is now in a file.
    void Keep(Snapshot saved) { kept = std::move(saved); }

private:
    void Restore(const Snapshot& snapshot);

    std::shared_ptr<Texture> texture;
    Snapshot InitialText;
    Snapshot kept;               // The picture as opened or last saved.
    std::deque<Snapshot> steps;  // Oldest first.
};

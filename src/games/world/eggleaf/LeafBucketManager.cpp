/*
 * Judges a leaf found in the trigger once its drag has ended, and lights the basket's glow while a
 * leaf is being dragged.
 */
#include "games/world/eggleaf/LeafBucketManager.h"

#include "games/world/eggleaf/EggLeafGameManager.h"

void LeafBucketManager::OnTriggerStay(Collider& other) {
    const int leaf = lm->LeafOf(other.object());
    if (leaf < 0 || lm->AskedLeaf() < 0) return;
    const Ref<Kuvo::DragAndDrop>& drag = lm->leaves[leaf].drag;
    if (!drag || drag->IsDragging()) return;
    if (leaf == lm->AskedLeaf()) {
        basketBottom->SetEnabled(true);
        // With the opening's own collider off, the accepted leaf is not judged a second time.
        object().Get<Collider>().SetEnabled(false);
        lm->CorrectLeaf(leaf);
        return;
    }
    drag->Reset();
    lm->IncorrectLeaf();
}

void LeafBucketManager::Update() {
    if (lm->AskedLeaf() < 0 || !lm->IsGlowEnabled() || !lm->IsAnyCurrentLeafDragged()) return;
    if (lm->basketGlow) lm->basketGlow->SetActive(true);
    lm->UseGlow();
}

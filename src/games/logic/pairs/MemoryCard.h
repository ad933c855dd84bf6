#pragma once

#include "engine/Game.h"
#include "localization/scripts/LanguageReplacer.h"

// One pair that the game can deal.
struct CardSet {
    int setIdx = 0;
    Picture cardSprite;
    std::string cardWord;
    AudioClip cardAudio;
};

// One place on the board and the card that lies there.
class MemoryCard final : public Component {
public:
    Ref<Animator> animator;  // States "deal", "turn up", "turn down", "BtnScale" and "rise".
    Ref<Sprite> picture;
    Ref<Text> word;

    // Lays the card face down, showing either the set's picture or its word.
    void Deal(const CardSet& dealt, bool showsWord) {
        set = dealt;
        picture->picture = showsWord ? Picture() : dealt.cardSprite;
        word->text = showsWord ? dealt.cardWord : "";
        word->object().Get<LanguageReplacer>().UpdateInputfield();
        isOpen = false;
        animator->Play("deal");
    }
    void Turn(bool open) {
        isOpen = open;
        animator->Play(open ? "turn up" : "turn down");
    }
    void Celebrate() { animator->Play("BtnScale"); }
    void Rise() { animator->Play("rise"); }

    const CardSet& Set() const { return set; }
    bool IsOpen() const { return isOpen; }

private:
    CardSet set;
    bool isOpen = false;
};

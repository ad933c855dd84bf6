/*
 * A dialog that turns through a fixed list of pages, showing a picture, a caption and a row of
 * dots. Build creates the controls once; after that UpdateTutorial repaints them from
 * currentTutorialImage, and turning a page is just a new index and a repaint. The first page is
 * special, as its picture is also the button that starts the video.
 */
#include "profiles/selector/PlayerProfileTutorialPopup.h"

#include "engine/assets/Assets.h"
#include "framework/GameHost.h"
#include "framework/analytics/FirebaseEventLogger.h"
#include "framework/kit/Dialog.h"
#include "framework/video/VideoPlayerManager.h"
#include "localization/I18n.h"
#include "profiles/PlayerProfileManager.h"

namespace Kuvo::Profile {
namespace {

constexpr const char* VIDEO_FILE = "data/videos/profiles.mp4";
// A 16:9 picture: 103.5 * 16 / 9 = 184.
constexpr Vec2 THUMBNAIL_SIZE{184, 103.5f};
constexpr float THUMBNAIL_Y = 26;

}  // namespace

Object& PlayerProfileTutorialPopup::Build(Object& parent, PlayerProfileManager& manager) {
    const Kit::Dialog dialog(parent, "ProfileTutorial", "", {276, 184}, Layer::Popup, 10);
    auto& popup = dialog.root.Add<PlayerProfileTutorialPopup>();
    popup.manager = manager;
    // The video's page must stay first, because UpdateTutorial enables the picture's button and
    // the play badge by index 0, not by anything in the page.
    popup.pages = {{Picture("videos/profiles"), I18n::GetText("ProfileIntroText")},
                   {Picture("profiles/together"), I18n::GetText("ProfilePlayTogetherText")},
                   {Picture("videos/profiles-results"), I18n::GetText("StatsInfoText")}};

    popup.tutorialThumbnailButton =
        Kit::Card(dialog.panel, "TutorialThumbnail", {.at = {0, THUMBNAIL_Y}, .size = THUMBNAIL_SIZE + 8.0f});
    Object& card = popup.tutorialThumbnailButton->object();
    // Empty until the first UpdateTutorial puts the page's picture in.
    popup.thumbnail = Kit::Image(card, {}, {.size = THUMBNAIL_SIZE});
    popup.playBadge =
        Kit::Box(card, "badge", {.at = {0, -30}, .size = Vec2{32}}, Palette::SUN, Shape::ROUND).object();
    Kit::Image(*popup.playBadge, Picture("ui/play"), {.size = Vec2{18}});
    popup.caption =
        Kit::Label(dialog.panel, "", {.at = {0, -55}, .size = {250, 38}}, {.size = 8.5f, .bold = false});
    popup.dotsHolder =
        Kit::Grid(dialog.panel, "dots", {.at = {0, -82}}, {.columns = LayoutStyle::ROW, .gap = {4, 0}});
    // One dot a page, in the same order and with nothing else in the holder, since UpdateTutorial
    // compares a dot's sibling index with the page number.
    for (std::size_t page = 0; page < popup.pages.size(); ++page) {
        Kit::Box(*popup.dotsHolder, "dot", {.size = Vec2{5}}, Palette::MIST, Shape::ROUND);
    }

    Kit::RoundButton(dialog.panel, "TutorialLeft", Picture("ui/back"), {.at = {-117, THUMBNAIL_Y}})
        .onClick.Add(&popup, &PlayerProfileTutorialPopup::ScrollTutorialLeft);
    Kit::RoundButton(dialog.panel, "TutorialRight", Picture("ui/next"), {.at = {117, THUMBNAIL_Y}})
        .onClick.Add(&popup, &PlayerProfileTutorialPopup::ScrollTutorialRight);
    popup.tutorialThumbnailButton->onClick.Add(&popup, &PlayerProfileTutorialPopup::PlayVideo);
    // Refers to the root object itself and not to the local dialog, which is gone once Build
    // returns.
    dialog.close.onClick.Add([&root = dialog.root] { root.SetActive(false); });
    // Comes after the controls are stored, because it writes to the button, badge, picture,
    // caption and dots.
    popup.UpdateTutorial();
    return dialog.root;
}

void PlayerProfileTutorialPopup::TurnTo(int page) {
    // The pages do not wrap round. With three of them, left on page 0 asks for -1 and right on
    // page 2 asks for 3; both end here without a sound or a repaint.
    if (page < 0 || page >= std::ssize(pages)) return;
    currentTutorialImage = page;
    MainSoundManager::Get().BtnClickSound();
    UpdateTutorial();
}

void PlayerProfileTutorialPopup::UpdateTutorial() {
    // Off the first page the picture stays visible but no longer starts the video.
    tutorialThumbnailButton->interactable = currentTutorialImage == 0;
    playBadge->SetActive(currentTutorialImage == 0);
    thumbnail->picture = pages[currentTutorialImage].thumbnail;
    caption->text = pages[currentTutorialImage].caption;
    for (Object* dot : dotsHolder->Children()) {
        dot->Get<Shape>().color =
            dot->SiblingIndex() == currentTutorialImage ? Palette::MASCOT : Palette::MIST;
    }
}

void PlayerProfileTutorialPopup::PlayVideo() {
    // The callback brings back the view that HideActiveView puts away below, so the two belong
    // together.
    manager->gm->vpm->PlayVideo(Assets::Folder() / VIDEO_FILE, VideoPlayerManager::Controls::Solid, this,
                                [this] { manager->OpenPreviousView(); });
    FirebaseEventLogger::LogProfileInteraction("OpenTutorialVideo");
    manager->HideActiveView();
}

}  // namespace Kuvo::Profile

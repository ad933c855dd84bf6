/*
 * Lays out the scene for tales and for dances, which differ in title, mascot pose and the
 * isKuvoDance flag. BuildGallery adds a StreamVideo to the root and hands it the container, the
 * scroll row's movement check and a function that makes thumbnails. StreamVideo calls that
 * function later, when its videos are loaded, so the row is still empty when the scene has been
 * built.
 */
#include "shell/video/VideoGalleryScene.h"

#include "framework/kit/Kit.h"
#include "framework/mascot/MascotRig.h"
#include "localization/I18n.h"
#include "shell/video/StreamVideo.h"

namespace {

constexpr Vec2 CARD_SIZE{104, 62};
constexpr float GAP = 8;

Button& AddThumbnail(Object& row, const std::string& videoName) {
    // The poster is found by the video's own name; a video without one shows the clapper board.
    const std::string poster = "videos/" + videoName;
    Button& card = Kit::Card(row, videoName, {.size = CARD_SIZE});
    Kit::Image(card.object(), Picture::Exists(poster) ? Picture(poster) : Picture("emoji/clapper-board"),
               {.size = CARD_SIZE - 8.0f});
    Shape& badge = Kit::Box(card.object(), "badge", {.size = Vec2{24}, .anchor = Anchor::BOTTOM},
                            Palette::SUN, Shape::ROUND);
    badge.lip = Kit::LIP;
    badge.object().Add<HitArea>();
    Kit::Image(badge.object(), Picture("ui/play"), {.size = Vec2{13}});
    return card;
}

void BuildGallery(Scene& scene, bool isKuvoDance, std::string title) {
    Kit::Backdrop(scene.root, Picture("videos/theatre"));
    auto& gallery = scene.root.Add<StreamVideo>();
    gallery.isKuvoDance = isKuvoDance;
    gallery.introClip = Speech("videos.choose");
    gallery.videoContainer = scene.root.AddChild("gallery", FILL);

    Object& container = *gallery.videoContainer;
    Kit::Label(container, std::move(title), {.at = {0, 70}, .size = {250, 26}}, {.size = 17});
    // Room for three cards, the two gaps between them and the padding at both ends: 3 * 104 + 4 *
    // 8 = 344. Further cards are reached by scrolling.
    const float threeCards = 3 * CARD_SIZE.x + 4 * GAP;
    ScrollView& row =
        Kit::Scroller(container, "videos", {.at = {0, 12}, .size = {threeCards, CARD_SIZE.y + 32}},
                      ScrollView::Horizontal, {.gap = {GAP, 0}, .padding = {GAP, 0}});
    gallery.mcm = container.Add<MovementCheckManager>(*row.content);
    // Holds a reference to the row, not a copy, so the row must live for as long as the gallery
    // may add thumbnails.
    gallery.addThumbnail = [&row](const std::string& name) -> Button& {
        return AddThumbnail(*row.content, name);
    };
    AddMascot(container, 60, {.at = {0, -66}}).pose = isKuvoDance ? Mascot::Pose::Dance : Mascot::Pose::Idle;
}

}  // namespace

void BuildTalesScene(Scene& scene) {
    BuildGallery(scene, false, I18n::GetContentText("tales.title"));
}

void BuildDancesScene(Scene& scene) {
    BuildGallery(scene, true, I18n::GetContentText("dances.title"));
}

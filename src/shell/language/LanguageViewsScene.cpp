/*
 * Builds the language label, the list of languages and the notices of a download as object trees,
 * and ties their buttons to the components that answer them. AddLanguageViews is the way in: it
 * hangs the label on the front canvas and the dialogs under one holder. Each helper stores the
 * parts it builds in its component's references, through which the component later shows, hides or
 * fills them. The question and the success view also get tags, since a download button looks them
 * up by tag when it needs them.
 */
#include "shell/language/LanguageViewsScene.h"

#include "framework/kit/Dialog.h"
#include "framework/ui/UIClosableObject.h"
#include "localization/I18n.h"
#include "localization/LocalizationService.h"
#include "localization/packs/WebRequestOverride.h"
#include "platform/Platform.h"
#include "shell/MainGameManager.h"
#include "shell/background/ConnectivityMessage.h"
#include "shell/language/DownloadViews.h"
#include "shell/language/UILanguageSelector.h"
#include "shell/language/UIMenuSelectedLanguageLabel.h"

using namespace Kuvo::Localization::UI;

namespace {

constexpr Vec2 NOTICE_SIZE{190, 128};
constexpr Vec2 DOWNLOAD_BUTTON_SIZE{20, 20};
// With the text from -33 to -9 and the button from -57 to -35, the two keep 2 units apart; moving
// one means moving the other.
constexpr Placement NOTICE_BUTTON{.at = {0, -46}, .size = {96, 22}};
constexpr Placement NOTICE_TEXT{.at = {0, -21}, .size = {170, 24}};
constexpr Color ENTRY_COLORS[] = {Palette::LETTERS, Palette::NUMBERS, Palette::LOGIC, Palette::WORLD,
                                  Palette::ART};

// A small dialog with a picture under its title, above the list of languages.
Kit::Dialog Notice(Object& parent, const std::string& name, std::string title, Picture picture, int order) {
    // Callers pass orders from 10 for the question to 50 for the failure, each different, so no
    // two notices tie within the layer.
    const Kit::Dialog dialog(parent, name, std::move(title), NOTICE_SIZE, Layer::Dialog, order);
    Kit::Image(dialog.panel, std::move(picture), {.at = {0, 13}, .size = {42, 42}});
    return dialog;
}

// Gives the dialog's own close button and an added OK button the same effect. Owner can be any
// component with a Close that takes no arguments.
template <class Owner>
void AddClosing(const Kit::Dialog& dialog, Owner& owner) {
    dialog.close.onClick.Add(&owner, &Owner::Close);
    Kit::TextButton(dialog.panel, dialog.root.name + "Ok", I18n::GetText("download.ok"), NOTICE_BUTTON)
        .onClick.Add(&owner, &Owner::Close);
}

// Runs each time the selector reports the store unreachable, and builds a new notice then instead
// of keeping a hidden one.
void ShowConnectivityMessage(Object& parent) {
    Object& holder = parent.AddChild("connectivity", FILL);
    const Kit::Dialog dialog =
        Notice(holder, "Offline", I18n::GetText("download.offline"), Picture("emoji/satellite-antenna"), 20);
    Kit::Label(dialog.panel, I18n::GetText("download.retry"), NOTICE_TEXT, {.size = 8, .bold = false});
    auto& message = holder.Add<ConnectivityMessage>();
    // Both animators listen for the same trigger name, but the dimmer needs two triggers to reach
    // its fade, from clear to dark and from dark to clearing, where the panel's needs one.
    message.dimmer = dialog.scrim.Add<Animator>();
    message.dimmer->AddState("clear").OnTrigger("trigger", "dark");
    message.dimmer->AddState("dark").OnTrigger("trigger", "clearing");
    message.dimmer->AddState("clearing", 0.2f).To(Prop::Alpha(dialog.scrim), 0);
    auto& animator = holder.Add<Animator>();
    animator.AddState("open").OnTrigger("trigger", "closing");
    // The panel fades for 0.2 seconds before DestroyAnimationEvent is called, so the call must
    // stay at the end of this state.
    animator.AddState("closing", 0.2f).To(Prop::Alpha(dialog.panel), 0).AtEnd([&message] {
        message.DestroyAnimationEvent();
    });
    AddClosing(dialog, message);
    dialog.root.SetActive(true);
}

void AddEntry(Object& list, UILanguageSelector& selector, const AppLocaleLanguageSettings& language) {
    // The count is taken before this card is added: the first entry gets colour 0, and the sixth
    // gets 5 % 5 = 0 and starts the colours over.
    const Color color = ENTRY_COLORS[list.ChildCount() % std::size(ENTRY_COLORS)];
    Button& entry = Kit::Card(list, "language " + language.code, {.size = {90, 40}});
    Object& card = entry.object();
    Kit::Label(card, language.nativeName, {.at = {-6, 6}, .size = {68, 22}},
               {.size = 14, .color = color, .wrap = false, .family = language.font});
    Kit::Label(card, language.name, {.at = {-6, -11}, .size = {68, 10}},
               {.size = 7, .color = Palette::SOFT_INK, .wrap = false});
    // The language is set first, because OnChangeLanguage raises events whose listeners read the
    // current language, and picks the pack to fetch by it.
    entry.onClick.Add(&selector, [&selector, name = language.name] {
        LocalizationService::Instance().SetLanguage(name);
        selector.OnChangeLanguage();
    });

    auto& outline = card.Get<Shape>();
    outline.borderColor = color;
    // Each entry compares its own code with the current one, so a change also clears the border of
    // the entry that was chosen before.
    const auto mark = [&outline, code = language.code] {
        outline.border = LocalizationService::Instance().Current().code == code ? 1.6f : 0;
    };
    LocalizationService::Instance().LanguageWasChangedEvent.Add(&outline, mark);
    // The event tells of later changes only; this call marks the language that is current at the
    // start.
    mark();
    // The code ties this button to the entry's own language instead of the current one, and the
    // empty product id keeps the difficulty out of its labels.
    AddDownloadButton(card, "download " + language.code, {.at = {-11, 11}, .anchor = Anchor::BOTTOM_RIGHT})
        .Init({language.name}, {}, language.code);
}

void AddSelector(Object& views, const AppLocaleSettings& edition) {
    const Kit::Dialog dialog(views, "Languages", I18n::GetText("language.choose"), {310, 182}, Layer::Dialog);
    // The component sits on the holder and not on the dialog's root, so hiding the dialog does not
    // switch it off.
    auto& selector = views.Add<UILanguageSelector>();
    selector.view = dialog.root;
    // The notice goes under the holder as well: choosing a language closes the dialog, and a
    // notice inside it would be hidden with it.
    selector.storeUnreachable.Add(&views, [&views] { ShowConnectivityMessage(views); });
    dialog.close.onClick.Add(&selector, &UILanguageSelector::Close);
    Object& list = Kit::Grid(dialog.panel, "list", {.at = {0, -13}}, {.columns = 3, .gap = {7, 7}});
    for (const AppLocaleLanguageSettings& language : edition.languageSettings)
        AddEntry(list, selector, language);
}

Object& AddLabel(Object& hud) {
    // The component's object is the pill's parent, so Hide can switch off the pill and Show can
    // bring it back.
    auto& label = hud.AddChild("language label", FILL).Add<UIMenuSelectedLanguageLabel>();
    Placement place = Kit::Corner(Anchor::TOP_RIGHT, 1);
    // Moves the corner position right by half a button and half a margin. With the pivot on the
    // right, that point is the pill's right edge, and a wider pill grows to the left.
    place.at.x += Kit::BUTTON_SIZE / 2 + Kit::EDGE_MARGIN / 2;
    place.pivot = Anchor::RIGHT;
    place.size = {66, 21};
    Button& pill = Kit::TextButton(label.object(), "language", "", place, Palette::WHITE);
    pill.onClick.Add(&label, &UIMenuSelectedLanguageLabel::OpenLanguageSelection);
    label.button = pill.object();
    // The pill is made with an empty text, which UpdateInfo fills with the language's name.
    label.language = pill.object().FindBelow<Text>();
    label.downloadButton =
        AddDownloadButton(pill.object(), "download language", {.at = {-13, 0}, .anchor = Anchor::LEFT});
    return label.object();
}

void AddQuestion(Object& views) {
    auto& question = views.AddChild("question", FILL).Add<UILanguageContentLoadDialogue>();
    // Without this tag, DownloadAssets could not find the dialogue to open.
    question.object().tag = UILanguageContentLoadDialogue::TAG;
    const Kit::Dialog dialog =
        Notice(question.object(), "Download", I18n::GetText("download.ask"), Picture("emoji/package"), 10);
    question.view = dialog.root;
    question.downloadSizeText = Kit::Label(dialog.panel, "", NOTICE_TEXT);
    // Closing counts as an answer too: it runs the cancel callback, so the question needs no
    // separate button for no.
    dialog.close.onClick.Add(&question, &UILanguageContentLoadDialogue::Close);
    Kit::TextButton(dialog.panel, "DownloadConfirm", I18n::GetText("download.confirm"), NOTICE_BUTTON,
                    Palette::WORLD)
        .onClick.Add(&question, &UILanguageContentLoadDialogue::Download);
}

void AddProgress(Object& views) {
    const Kit::Dialog dialog =
        Notice(views, "Downloading", I18n::GetText("download.busy"), Picture("emoji/delivery-truck"), 30);
    // Progress cannot be dismissed by hand; the loader component hides the view itself.
    dialog.close.object().SetActive(false);
    auto& progress = views.Add<UILanguageContentLoader>();
    progress.view = dialog.root;
    Object& track =
        Kit::Box(dialog.panel, "track", {.at = {0, -32}, .size = {150, 16}}, Palette::WHITE, Shape::ROUND)
            .object();
    // Stretched to the track less 4 units each way, so a track of 150 by 16 holds a bar of 146 by
    // 12 with a rim of 2.
    progress.loadingBar = Kit::Box(track, "download progress", {.size = {-4, -4}, .stretch = {1, 1}},
                                   Palette::SUN, Shape::ROUND);
}

void AddOutcomes(Object& views) {
    // Success has an object of its own to carry the tag, while the failure component below needs
    // none and sits on the holder.
    auto& success = views.AddChild("success", FILL).Add<UIClosableObject>();
    success.object().tag = SUCCESS_VIEW_TAG;
    const Kit::Dialog done = Notice(success.object(), "Downloaded", I18n::GetText("download.done"),
                                    Picture("emoji/party-popper"), 40);
    Kit::Label(done.panel, I18n::GetText("download.kept"), NOTICE_TEXT, {.size = 8, .bold = false});
    success.content = done.root;
    AddClosing(done, success);

    auto& failure = views.Add<UILanguageContentLoadFailed>();
    const Kit::Dialog failed = Notice(views, "DownloadFailed", I18n::GetText("download.failed"),
                                      Picture("emoji/cloud-with-rain"), 50);
    Kit::Label(failed.panel, I18n::GetText("download.retry"), NOTICE_TEXT, {.size = 8, .bold = false});
    failure.view = failed.root;
    AddClosing(failed, failure);
}

}  // namespace

UILanguageAssetsDownloadButton& AddDownloadButton(Object& parent, std::string name, Placement placement) {
    // The component's object stays active and only the disc inside it is hidden, so the button can
    // go on listening for finished downloads. The name is copied here, before the next call moves
    // it away.
    auto& download = parent.AddChild(name, placement).Add<UILanguageAssetsDownloadButton>();
    Button& disc = Kit::RoundButton(download.object(), std::move(name), Picture("ui/download"),
                                    {.size = DOWNLOAD_BUTTON_SIZE, .active = false}, Palette::WORLD);
    disc.padding = 1;
    disc.onClick.Add(&download, &UILanguageAssetsDownloadButton::DownloadAssets);
    download.downloadButton = disc.object();
    return download;
}

void AddLanguageViews(Object& root, MainGameManager& gm) {
    const Platform& platform = Platform::Current();
    Object& views = root.AddChild("languages", FILL);
    views.Add<Kuvo::Localization::AWS::WebRequestOverride>(platform.config, platform.cloud.contentUrl,
                                                           platform.cloud.region);
    gm.menuSelectedLanguageLabel = AddLabel(*gm.frontCanvas);
    // An edition with a single language has nothing to choose, so it gets no list. The download
    // views are built all the same, as the tiles' buttons use them too.
    if (gm.appSettings->languageSettings.size() > 1) AddSelector(views, *gm.appSettings);
    AddQuestion(views);
    AddProgress(views);
    AddOutcomes(views);
}

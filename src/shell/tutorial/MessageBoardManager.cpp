/*
 * Shows the news pictures as pages in a dialog when the stored app version differs from the
 * running one. SetMessageBoard decides and opens, ChangePage moves within the list, and
 * ExitMessageBoard closes and raises the exit event, which SetMessageBoard doesn't raise when it
 * leaves the board shut.
 */
#include "shell/tutorial/MessageBoardManager.h"

#include "framework/kit/Dialog.h"
#include "localization/I18n.h"
#include "platform/Platform.h"
#include "profiles/PlayerProfileManager.h"

namespace {

constexpr const char* VERSION_KEY = "LastAppVersion";

}  // namespace

MessageBoardManager& MessageBoardManager::Build(Object& root) {
    auto& board = root.AddChild("message board", FILL).Add<MessageBoardManager>();
    const Kit::Dialog dialog(board.object(), "Board", I18n::GetText("MenuNew"), {232, 168});
    board.messageBoard = dialog.root;
    board.page = Kit::Image(dialog.panel, {}, {.at = {0, -13}, .size = {212, 124}});
    dialog.close.onClick.Add(&board, &MessageBoardManager::ExitMessageBoard);
    // Steps of -1 and 1 put the arrows at x -140 and 140, outside the panel, whose half width is
    // 116.
    const auto addArrow = [&](const char* name, Picture icon, int step) -> Object& {
        Button& arrow = Kit::RoundButton(dialog.root, name, std::move(icon),
                                         {.at = Vec2(step * 140, -13), .size = {32, 32}}, Palette::SUN);
        arrow.onClick.Add(&board, [&board, step] { board.ChangePage(step); });
        return arrow.object();
    };
    board.previousPageButton = addArrow("BoardPrevious", Picture("ui/back"), -1);
    board.nextPageButton = addArrow("BoardNext", Picture("ui/next"), 1);
    return board;
}

void MessageBoardManager::SetMessageBoard() {
    if (Pictures().empty()) {
        return Log::Warning(
            "MessageBoardSprites is either null or empty. If this is intentional, you can ignore this "
            "warning.");
    }
    if (Prefs().GetString(VERSION_KEY) == gm->appSettings->bundleVersion) return;
    // Stored even when the board is disabled, so news passed over on this start doesn't come up on
    // the next one with the same version.
    Prefs().SetString(VERSION_KEY, gm->appSettings->bundleVersion);
    if (isMessageBoardDisabled) return;
    messageBoard->SetActive(true);
    gm->ppm->autoOpen = false;
    gm->profileButton->SetActive(false);
    ShowPage();
}

void MessageBoardManager::ChangePage(int step) {
    gm->sm->BubblePopSound();
    // With 3 pictures the page stays within 0 to 2. An empty list would leave no valid range, but
    // the board doesn't open without pictures.
    currentPage = std::clamp(currentPage + step, 0, static_cast<int>(Pictures().size()) - 1);
    ShowPage();
}

void MessageBoardManager::ShowPage() {
    page->picture = Pictures().at(currentPage);
    previousPageButton->SetActive(currentPage > 0);
    nextPageButton->SetActive(currentPage + 1 < std::ssize(Pictures()));
}

void MessageBoardManager::ExitMessageBoard() {
    messageBoard->SetActive(false);
    // SetMessageBoard hid the button without asking about profiles, so the edition is asked here
    // before it returns.
    gm->profileButton->SetActive(gm->appSettings->profileLocaleSettings.hasPlayerProfiles);
    messageBoardExitEvent.Raise();
}

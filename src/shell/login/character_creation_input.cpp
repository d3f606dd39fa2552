/*
 * Turns window events into changes of the form record, with the form's status deciding who gets
 * them: the fields and buttons while editing, nobody while a request is out, the result box
 * afterwards. A valid press on Create moves the status to sent and sets a deadline;
 * ShowCreationResult ends that wait, either for a failed send, from the frame check or with an
 * answer. The clock and the network are reached through a table of function pointers that can be
 * replaced.
 */
#include "shell/login/character_creation_input.h"

#include <algorithm>

#include "net/connection_state.h"
#include "net/requests_account.h"
#include "platform/key_codes.h"
#include "platform/window_event.h"
#include "shell/base/clock.h"
#include "shell/base/screen_mode.h"
#include "shell/base/utf8_text.h"
#include "shell/login/account_name_rule.h"
#include "shell/login/character_creation_form.h"
#include "shell/login/character_creation_view.h"
#include "state/login_screen_state.h"

namespace {
CharacterCreationSeams g_seams = {NowMs, nw_SendCreateCharacter, IsConnectFailed};

bool IsLeftPress(const WindowEvent& e) {
    return e.kind == WindowEventKind::MouseButtonPressed && e.button == kMouseLeft;
}
bool IsKey(const WindowEvent& e, int32_t key) { return e.kind == WindowEventKind::KeyPressed && e.key == key; }

// Only the passwords go; the name, email, class and levels stay in the record until it is cleared.
void LeaveToLoginScreen() {
    WipeCreationPasswords();
    SetScreenMode(kScreenLogin);
}

void CloseResult() {
    CharacterCreationForm& f = GetCharacterCreationForm();
    // Kept before the reset, since the last line depends on the old status. After a refusal the
    // player is back in the form with all entries intact.
    const int status = f.status;
    f.status = kCreationEditing;
    f.message.clear();
    f.result_button = AreaRect{};
    if (status == kCreationCreated) LeaveToLoginScreen();
}

// ShowCreationResult sets no button, so the width stays 0 until the box is drawn and only keys act
// until then. Escape closes a refusal, but a created account needs Enter or the button.
void ResultEvent(const WindowEvent& e, float x, float y) {
    const CharacterCreationForm& f = GetCharacterCreationForm();
    const bool pressed = IsLeftPress(e) && f.result_button.width > 0 && ContainsClosed(f.result_button, x, y);
    if (pressed || IsKey(e, kKeyEnter) || (f.status == kCreationRefused && IsKey(e, kKeyEscape))) CloseResult();
}

// The caret goes to the end of the text, wherever the field was pressed. The field must be 0 to 3,
// as it indexes the caret array.
void Focus(CharacterCreationForm& f, int field) {
    f.focus = field;
    f.caret[field] = CreationFieldText(f, field).size();
    RestartCreationCaret();
}

// The first rectangle hit takes the press. A minus or plus that cannot act now lets the press fall
// through to the later tests, and Create does nothing while the form is invalid.
void FormPress(CharacterCreationForm& f, float x, float y) {
    for (int i = 0; i < kCreationFieldCount; ++i)
        if (ContainsClosed(f.layout.fields[i], x, y)) return Focus(f, i);
    for (const CreationChoice& choice : kClassChoices)
        if (ContainsClosed(choice.rect, x, y)) {
            // Also the same class again: every point comes back.
            f.class_id = choice.id;
            // Caps differ by class, so levels raised under one class could exceed the caps of
            // another.
            f.start_levels.fill(1);
            return;
        }
    for (const CreationChoice& choice : kGenderChoices)
        if (ContainsClosed(choice.rect, x, y)) {
            f.gender = choice.id;
            return;
        }
    for (int i = 0; i < kSkillIdCount; ++i) {
        if (ContainsClosed(f.layout.minus[i], x, y) && f.start_levels[i] > 1) {
            --f.start_levels[i];
            return;
        }
        if (ContainsClosed(f.layout.plus[i], x, y) && CanRaiseStartLevel(i)) {
            ++f.start_levels[i];
            return;
        }
    }
    if (ContainsClosed(f.layout.terms, x, y)) {
        f.terms_agreed = !f.terms_agreed;
    } else if (ContainsClosed(f.layout.back, x, y)) {
        LeaveToLoginScreen();
    } else if (ContainsClosed(f.layout.create, x, y) && IsCreateFormValid()) {
        SendCreateCharacterRequest();
    }
}

void TypeCharacter(CharacterCreationForm& f, uint32_t codePoint) {
    std::string& text = CreationFieldText(f, f.focus);
    size_t& caret = f.caret[f.focus];
    // WipeCreationPasswords empties the texts but leaves their carets, so an old offset may lie
    // past the end, where insert would throw.
    caret = std::min(caret, text.size());
    if (f.focus == kCreationUserName) {
        if (!IsAccountNameCharacter(codePoint) || Utf8Length(text) >= kCreationFieldLimits[f.focus]) return;
        const std::string bytes = EncodeUtf8(codePoint);
        text.insert(caret, bytes);
        caret += bytes.size();
    } else {
        // Accepted characters are ASCII, one byte each, so the cast keeps the value and the caret
        // moves by 1.
        if (!IsLoginTextCharacter(codePoint) || text.size() >= kCreationFieldLimits[f.focus]) return;
        text.insert(caret, 1, static_cast<char>(codePoint));
        ++caret;
    }
    RestartCreationCaret();
}

// The editing keys: by code point in the account name, by byte elsewhere.
void EditKey(CharacterCreationForm& f, int32_t key) {
    std::string& text = CreationFieldText(f, f.focus);
    size_t& caret = f.caret[f.focus];
    caret = std::min(caret, text.size());
    const bool byCodePoint = f.focus == kCreationUserName;
    // Both neighbours are worked out before any edit, while the offsets still match the text. In
    // the name they are whole code points, so no key can split a character.
    const size_t next = byCodePoint ? NextCodePointOffset(text, caret) : std::min(caret + 1, text.size());
    const size_t previous = byCodePoint ? PreviousCodePointOffset(text, caret) : (caret > 0 ? caret - 1 : 0);
    bool changed = true;
    if (key == kKeyBackspace && caret > 0) {
        text.erase(previous, caret - previous);
        caret = previous;
    } else if (key == kKeyDelete && caret < text.size()) {
        text.erase(caret, next - caret);
    } else if (key == kKeyLeft && caret > 0) {
        caret = previous;
    } else if (key == kKeyRight && caret < text.size()) {
        caret = next;
    } else if (key == kKeyHome) {
        caret = 0;
    } else if (key == kKeyEnd) {
        caret = text.size();
    } else if (key == kKeyTab) {
        // From the email, (3 + 1) % 4 leads back to the name. The caret reference above still
        // means the field that was left.
        Focus(f, (f.focus + 1) % kCreationFieldCount);
    } else {
        changed = false;
    }
    if (changed) RestartCreationCaret();
}

// Text and keys arrive as separate events. A control character that comes as text lies below 32
// and is dropped by TypeCharacter; its key event does the editing.
void FormEvent(CharacterCreationForm& f, const WindowEvent& e, float x, float y) {
    if (IsLeftPress(e)) return FormPress(f, x, y);
    if (e.kind == WindowEventKind::TextEntered) return TypeCharacter(f, e.codePoint);
    if (e.kind != WindowEventKind::KeyPressed) return;
    if (e.key == kKeyEscape) {
        LeaveToLoginScreen();
        return;
    }
    EditKey(f, e.key);
}
}  // namespace

CharacterCreationSeams& GetCharacterCreationSeams() { return g_seams; }


void HandleCharacterCreationInput(const WindowEvent& e, unsigned windowWidth, unsigned windowHeight) {
    // Handled before the status is looked at, so the viewport follows the window even while an
    // answer is awaited.
    if (e.kind == WindowEventKind::Resized) {
        SetLetterboxViewport(e.width, e.height);
        return;
    }
    // For anything but a left press the point stays at -1, -1, which lies outside all the form's
    // rectangles.
    ViewPoint at{-1, -1};
    if (IsLeftPress(e)) at = MapWindowToCreationView(e.x, e.y, windowWidth, windowHeight);
    CharacterCreationForm& f = GetCharacterCreationForm();
    switch (f.status) {
        // Even Escape is ignored here, so the screen cannot be left with a request still out.
        case kCreationSent: return;
        case kCreationCreated:
        case kCreationRefused: return ResultEvent(e, at.x, at.y);
        default: return FormEvent(f, e, at.x, at.y);
    }
}

// Does not check the form itself; FormPress does so before calling. Status and deadline are set
// before the send, because a failed send replaces them at once and setting them afterwards would
// undo the refusal.
void SendCreateCharacterRequest() {
    CharacterCreationForm& f = GetCharacterCreationForm();
    f.status = kCreationSent;
    f.message = kCreationSendingText;
    f.result_button = AreaRect{};
    f.answer_deadline = g_seams.now() + kLoginTimeoutMs;
    std::vector<uint8_t> levels;
    // One byte per skill in id order, clamped first so that the cast cannot wrap.
    for (int level : f.start_levels) levels.push_back(static_cast<uint8_t>(std::clamp(level, 0, 255)));
    if (!g_seams.sendCreateCharacter(f.user_name, f.password, f.email, static_cast<uint8_t>(f.class_id),
                                     static_cast<uint8_t>(f.gender), std::move(levels)))
        ShowCreationResult(kCreationRefused, kCreationConnectionFailedText);
}

void ShowCreationResult(int status, std::string message) {
    CharacterCreationForm& f = GetCharacterCreationForm();
    f.status = status;
    f.message = std::move(message);
    f.answer_deadline = 0;
}

// Does nothing unless a request is out, so a connection lost during editing shows no box. The test
// is strict: at the deadline itself the wait goes on.
void CheckCreateAnswerWait() {
    const CharacterCreationForm& f = GetCharacterCreationForm();
    if (f.status != kCreationSent) return;
    if (g_seams.connectionFailed() || g_seams.now() > f.answer_deadline)
        ShowCreationResult(kCreationRefused, kCreationConnectionFailedText);
}

#pragma once

class QKeyEvent;

// Enter on either keyboard: the main Return key or the keypad's Enter.
bool IsEnterKey(const QKeyEvent* event);

// Without Shift, Ctrl, Alt or Meta; the keypad's own flag does not count, so that the keypad's
// Enter stays plain.
bool IsPlainKey(const QKeyEvent* event);

// What shows a control's tooltip from the keyboard: Shift+F1, or the context-menu key alone.
bool IsTooltipKey(const QKeyEvent* event);

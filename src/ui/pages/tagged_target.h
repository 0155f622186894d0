#pragma once

class QObject;

// The array index of the pane or gas space that a control's "Tag" numbers from 1. A Tag outside
// 1..count is a fault of the window's description and raises std::logic_error rather than
// reaching past the unit's arrays.
int TaggedIndex(const QObject* control, int count);

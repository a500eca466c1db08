// platform/windows/controls_internal.h: what the control families share inside the
// platform. Each family (text boxes, buttons, labels and frames, bars,
// pictures) makes its own widget and shows its own caption; the common
// control code picks by kind.
#pragma once
#include <QWidget>
#include <string>

#include "platform/windows/form_internal.h"

namespace pf {

// The toolkit's horizontal alignment for vbLeftJustify, vbRightJustify, vbCenter.
Qt::Alignment ToQtAlignment(int alignment);

// The widget of each kind, made inside parent; a text box starts with text.
QWidget* MakeLabelWidget(ControlImpl& d, QWidget* parent);
QWidget* MakeFrameWidget(ControlImpl& d, QWidget* parent);
QWidget* MakeTextBoxWidget(ControlImpl& d, QWidget* parent, const std::string& text);
QWidget* MakeCommandButtonWidget(ControlImpl& d, QWidget* parent);
QWidget* MakeCheckBoxWidget(ControlImpl& d, QWidget* parent);
QWidget* MakeOptionButtonWidget(ControlImpl& d, QWidget* parent);
QWidget* MakeScrollBarWidget(ControlImpl& d, QWidget* parent);
QWidget* MakeProgressBarWidget(ControlImpl& d, QWidget* parent);
QWidget* MakePictureBoxWidget(ControlImpl& d, QWidget* parent);
QWidget* MakeImageWidget(ControlImpl& d, QWidget* parent);
QWidget* MakeLineWidget(ControlImpl& d, QWidget* parent);

// The caption on the widget of a label, a frame, or a button of any kind.
void ShowLabelCaption(ControlImpl& d);
void ShowFrameCaption(ControlImpl& d);
void ShowButtonCaption(ControlImpl& d);

}  // namespace pf

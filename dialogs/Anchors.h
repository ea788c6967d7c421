#pragma once
// Controls that keep their distance to the edges of their parent they are
// anchored to, as the forms are designed: anchored left and right a control
// stretches with its parent, anchored right only it moves with the right edge.
//
// A form's .ui gives a control the dynamic property "anchors" with the edges,
// e.g. "left,top,right"; a control without it stays anchored left and top.
class QWidget;

// Anchors every control of AForm that names its edges; call it after setupUi,
// while the form still has its designed size.
void ApplyDesignedAnchors(QWidget* AForm);

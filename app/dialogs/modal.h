#pragma once

class QDialog;

// Shows a dialog modally and returns when it closes. Timer ticks go on meanwhile.
class Modal
{
public:
    virtual ~Modal() = default;
    virtual void showModal(QDialog &dialog) = 0;
};

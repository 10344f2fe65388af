/*
 * Waits in QDialog's nested event loop and drops the dialog's result.
 */
#pragma once

#include "modal.h"

#include <QDialog>

class QtModal : public Modal
{
public:
    void showModal(QDialog &dialog) override { dialog.exec(); }
};

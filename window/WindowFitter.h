#pragma once
// Keeps a window of fixed size whole on its screen (fitOnScreen): when it is
// shown, when the desktop has framed it, when it goes to another screen and
// when that screen's free part or scale changes. Where the window cannot
// fit, the toolkit draws everything a little smaller, as at a smaller
// display scale: the window, its controls and their sizes in the program
// stay as they are, and clicks and keys go where they always did.

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QScreen;
class QWidget;

class WindowFitter : public QObject
{
    Q_OBJECT

public:
    explicit WindowFitter(QWidget *window);
    ~WindowFitter() override; // the toolkit's scale as it was

    double scale() const { return m_scale; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchScreen();
    enum class From { Here, LastPlace };
    void fit(From from = From::Here);
    void placeAt(QPoint place);
    void setScale(double scale);

    QWidget *m_window;
    QPointer<QScreen> m_screen;
    QMargins m_frame;       // as the last fit found it, in the screen's pixels
    QPoint m_place;         // where the last fit put the frame, in the same
    double m_scale = 1;
    int m_frameLooks = 0;   // times the fit has looked again for an unfinished frame
};

#pragma once
// What differs between the programs' windows besides their content: a few
// positions, the details panel's columns, and the pages laid out by hand.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <span>

struct PageRef
{
    int variant = 1;
    int question = 1;
    constexpr bool operator==(const PageRef &) const = default;
};

// A page whose frame is given rather than fitted to its texts.
struct FixedPage
{
    PageRef page;
    QSize frame;          // the question frame
    QRect optionsFrame;   // inside the question frame
    int firstOptionTop = 24;
};

struct DetailsColumn
{
    int firstQuestion = 1;
    int captionLeft = 0;
    int markLeft = 0;
};

struct WindowProfile
{
    QPoint position;
    QSize clientSize;
    QPoint reportPanel;
    QPoint detailsPanel;
    std::span<const DetailsColumn> detailsColumns;
    int detailsFirstRowTop = 0;
    int detailsRowStep = 0;
    std::span<const FixedPage> fixedPages;
    std::span<const PageRef> highPrompts; // pages whose prompt starts at top 16
};

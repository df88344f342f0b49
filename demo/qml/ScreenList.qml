import QtQuick 2.15

// A list of a head-unit screen, clipped to its box. Its rows are made as they come into view and
// never ahead of it (no cache buffer): rows made ahead are made in the background, and a Qt 5
// list view whose model is reset while one of them is under way warns
// ("DelegateModel::cancel: index out range"). The library's list models are reset whenever an
// answer rebuilds them, often while their screen is hidden and its list still lays out rows.
ListView {
    clip: true
    cacheBuffer: 0
}

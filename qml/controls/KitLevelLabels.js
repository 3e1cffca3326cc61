.pragma library

// The one pixel size for all the level labels of a chart's axis: normal when
// the widest shown text fits in `available` pixels, else as much smaller as
// that text needs (never below minimum), so that "-100.0" is not drawn
// smaller than "-80.0". metrics is a FontMetrics at the normal size.
function pixelSize(metrics, texts, available, normal, minimum) {
    var widest = 0
    for (var i = 0; i < texts.length; ++i)
        widest = Math.max(widest, metrics.advanceWidth(texts[i]))
    if (widest <= available || widest <= 0)
        return normal
    return Math.max(minimum, Math.floor(normal * available / widest))
}

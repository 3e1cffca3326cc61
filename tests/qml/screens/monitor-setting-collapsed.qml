import QtQuick 2.15

// Screenshot state "monitor-setting-collapsed": the Monitor setting window.
MonitorSettingScene {
    mode: "collapsed"
}

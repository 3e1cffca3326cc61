import QtQuick 2.15

// Screenshot state "menus_header_limit": the header row in limit mode (Edit, Tools and Window dimmed).
MenuScene {
    limit: true
}

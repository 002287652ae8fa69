import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// The shop's tabs and its list of offers.
Item {
    id: root

    required property View shop
    readonly property var _tabIds: ["PRODUCTS", "GOLD", "ENERGY"]
    readonly property string _tab: shop.viewState.CurrentSelectedTab
    readonly property var _items: shop.viewState.CurrentItems
    // The panels are made one in each frame, so that the tab slides in without a halt. An offer keeps its
    // panel while it stays, also when the tab comes back: its first state holds its offers already.
    property var _madeIds: ({})
    readonly property var _tileIds: _items.filter(item => item.Type === "CurrencyOfferItem" || item.Type === "RvOfferItem").map(item => item.Id)

    // Tiles stand three abreast; if that would leave a gap, the first two share a row.
    function _columnsOf(id) {
        const place = _tileIds.indexOf(id);
        return place < 0 ? 1 : place < 2 && _tileIds.length % 3 === 2 ? 2 : 3;
    }

    function _makeNextPanel() {
        const next = _items.find(item => !_madeIds[item.Id]);
        if (next) {
            _madeIds = Object.assign({}, _madeIds, {
                    [next.Id]: true
                });
        }
    }

    on_TabChanged: list.contentY = 0
    on_ItemsChanged: {
        const kept = {};
        for (const item of _items) {
            if (_madeIds[item.Id])
                kept[item.Id] = true;
        }
        _madeIds = kept;
    }

    // Never made: naming each kind of panel has its file read together with the shop's, which is read ahead,
    // so that the first panel of a kind does not wait for its file.
    readonly property list<Component> _panelKinds: [
        Component {
            SpecialOfferPanelView {
            }
        },
        Component {
            ProductOfferPanelView {
            }
        },
        Component {
            CurrencyOfferPanelView {
            }
        },
        Component {
            RvOfferPanelView {
            }
        }
    ]

    FrameAnimation {
        running: root._items.some(item => !root._madeIds[item.Id])
        onTriggered: root._makeNextPanel()
    }

    TabButtonsGroup {
        id: tabs

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 1200) - 2 * Theme.gap
        currentIndex: root._tabIds.indexOf(root._tab)
        hideTabLabelWhenInactive: true
        tabs: [{
                "name": "productsTab",
                "icon": "gift",
                "text": Texts.get("shop_tab_products_title")
            }, {
                "name": "goldTab",
                "icon": "gold",
                "text": Texts.get("shop_tab_gold_title")
            }, {
                "name": "energyTab",
                "icon": "energy",
                "text": Texts.get("shop_tab_energy_title")
            }]
        onSelected: index => root.shop.viewModel.SelectTab(root._tabIds[index])
    }

    ScrollColumn {
        id: list

        objectName: "shopList"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: tabs.bottom
        anchors.topMargin: Theme.gapTiny
        width: tabs.width

        Flow {
            id: flow

            Layout.fillWidth: true
            bottomPadding: Theme.gapSmall
            spacing: Theme.gapSmall
            topPadding: Theme.gapSmall

            Repeater {
                model: KeyedListModel {
                    items: root._items
                    key: "Id"
                }

                Item {
                    id: cell

                    required property int index
                    required property var item

                    objectName: item.Id
                    width: Math.floor((flow.width + flow.spacing) / root._columnsOf(item.Id) - flow.spacing)
                    height: panel.implicitHeight

                    // A row keeps its id, and so its kind: "RvOfferItem" is drawn by RvOfferPanelView.qml.
                    Loader {
                        id: panel

                        active: root._madeIds[cell.item.Id] === true
                        width: parent.width
                        Component.onCompleted: setSource(cell.item.Type.replace("Item", "PanelView.qml"), {
                                "offer": Qt.binding(() => cell.item),
                                "shopViewModel": root.shop.viewModel
                            })
                    }
                }
            }
        }
    }
}

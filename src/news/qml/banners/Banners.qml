import QtQuick
import Pavira.Accounts
import Pavira.News
import Pavira.Platform
import Pavira.Ui

// The notices and promotions of the REST API: they load once when the scene starts, slide across `stage`
// while it shows, and open their details over everything. Declare it where it always stays visible.
Item {
    id: banners

    // Where the ribbons slide; what stands above it stays above them.
    required property Item stage
    // While the screen under them rests, a ribbon ends its crossing and the next waits.
    property bool resting: false
    readonly property NewsHandler notices: notices
    readonly property PubHandler promotions: promotions

    anchors.fill: parent

    Request {
        id: noticesRequest

        type: Request.GET
        method: RestEndpoints.notices
        responsesCode: [
            HttpResponseCode { code: 200; isSuccess: true; shouldWarn: false }
        ]
    }

    Request {
        id: promotionsRequest

        type: Request.GET
        method: RestEndpoints.banners
        responsesCode: [
            HttpResponseCode { code: 200; isSuccess: true; shouldWarn: false }
        ]
    }

    NewsHandler {
        id: notices

        getRequest: noticesRequest
        banner: noticeRibbon.downloader
        movingBanner: noticeRibbon.mover
        detailsPanel: noticeDetails.fade
        birthdayObject: cake
    }

    PubHandler {
        id: promotions

        getRequest: promotionsRequest
        banner: promotionRibbon.downloader
        movingBanner: promotionRibbon.mover
        detailsPanel: promotionDetails.fade
    }

    // Below the profile and the buttons along the top, and between what hangs under them: the time left on
    // one side, the help on the other. The ribbon comes out from behind them as it does at the bottom.
    FadedEnds {
        id: topLane

        parent: banners.stage
        x: bottomLane.inset
        y: Theme.margin + Theme.childControl + Theme.depth + Theme.gap
        width: Math.max(0, (parent?.width ?? 0) - 2 * x)
        height: noticeRibbon.height
        fade: bottomLane.fade
    }

    // Between the corner buttons at the bottom: the ribbon fades in from behind one pair and out behind the
    // other, and never crosses them. It rests on the ground line of the buttons, under the places' signs.
    FadedEnds {
        id: bottomLane

        readonly property real inset: Theme.margin + 2 * Theme.childControl + 2 * Theme.gap

        parent: banners.stage
        x: inset
        y: (parent?.height ?? 800) - Theme.margin - height
        width: Math.max(0, (parent?.width ?? 0) - 2 * inset)
        height: promotionRibbon.height
        fade: Theme.childControl / 2
    }

    BannerRibbon {
        id: noticeRibbon

        objectName: "noticeBanner"
        parent: topLane
        widest: Math.min(720, topLane.width)
        handler: notices
        resting: banners.resting
        edge: Theme.violet
        decoration: Icon {
            id: cake

            anchors.verticalCenter: parent.verticalCenter
            visible: false
            name: "birthday-cake"
            size: 52
        }
    }

    BannerRibbon {
        id: promotionRibbon

        objectName: "promotionBanner"
        parent: bottomLane
        widest: Math.min(720, bottomLane.width)
        handler: promotions
        resting: banners.resting
        color: Theme.cream
        edge: Theme.orange
        startDelay: 6
        decoration: Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "wrapped-gift"
            size: 52
        }
    }

    BannerDetails {
        id: noticeDetails

        objectName: "noticeDetails"
        handler: notices
    }

    BannerDetails {
        id: promotionDetails

        objectName: "promotionDetails"
        handler: promotions
    }
}

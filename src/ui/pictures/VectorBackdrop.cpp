/*
 * Shows an SVG as textured quads, drawing it on a pool thread where it can. Changes of source,
 * size, pixel ratio, fill mode or visibility lead to Prepare, which starts a Drawing unless that
 * picture is already pending, uploaded or known to have failed. updatePaintNode then takes the
 * finished layers, uploads them and builds a BackdropNode. The drawing's name is the key
 * throughout, and SharedTextures lets items of one window share the textures under it.
 */
#include "ui/pictures/VectorBackdrop.h"

#include "ui/pictures/PictureLayers.h"

#include <QQmlFile>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>

#include <algorithm>
#include <map>
#include <mutex>
#include <type_traits>

namespace {

/// A drawing's layers, uploaded.
struct Textures {
    struct Layer {
        std::unique_ptr<QSGTexture> texture;
        QRectF rect; ///< In the drawing's device pixels.
        QSizeF source;
    };
    std::vector<Layer> layers;
};

/// The textures of the grounds that show, by window and drawing. A drawing's textures that no ground shows
/// any more linger for two frames, so that the next screen's ground finds them as the last one goes, as when
/// the splash makes way for the menu. The scene graph deletes them then, or at once when it stops.
class SharedTextures
{
public:
    static SharedTextures& Get()
    {
        static SharedTextures textures;
        return textures;
    }

    std::shared_ptr<const Textures> Find(const QQuickWindow* window, const QString& drawing)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_textures.find({window, drawing});
        // The entry may outlive its textures; lock() then gives null, as for a drawing never
        // added.
        return found == m_textures.end() ? nullptr : found->second.lock();
    }

    std::shared_ptr<const Textures> Add(QQuickWindow* window, const QString& drawing, Textures textures)
    {
        const std::lock_guard lock(m_mutex);
        // Clears keys whose textures are gone, which would otherwise pile up with each size a
        // resized window passes through.
        std::erase_if(m_textures, [](const auto& entry) { return entry.second.expired(); });
        auto shared = std::make_shared<const Textures>(std::move(textures));
        m_textures[{window, drawing}] = shared;
        // A window is watched once, at its first textures; a second set of connections would count
        // each frame twice.
        if (!m_windows.contains(window)) {
            m_windows[window] = {};
            Watch(window);
        }
        return shared;
    }

    /// Called as a node lets go of its textures.
    void Release(const QQuickWindow* window, std::shared_ptr<const Textures> textures)
    {
        const std::lock_guard lock(m_mutex);
        // For a stopping or unknown window nothing is stored, and this share ends with the call.
        if (const auto found = m_windows.find(window); found != m_windows.end() && !found->second.stopping)
            found->second.lingering.push_back({std::move(textures)});
    }

private:
    struct Lingering {
        std::shared_ptr<const Textures> textures;
        int frames = 0;
    };

    struct Window {
        std::vector<Lingering> lingering;
        bool stopping = false;
    };

    void Watch(QQuickWindow* window)
    {
        // The direct connections run each handler on the thread that emits the signal, which for
        // the frame and stop signals is the one where textures may be deleted.
        QObject::connect(
            window, &QQuickWindow::afterFrameEnd, window,
            [this, window] {
                std::vector<Lingering> ended; // Deleted once the lock is let go.
                const std::lock_guard lock(m_mutex);
                auto& lingering = m_windows[window].lingering;
                // Textures released while a frame is being prepared reach 1 at its end and 2 at
                // the end of the next, and are then let go.
                for (auto& entry : lingering)
                    ++entry.frames;
                const auto done =
                    std::stable_partition(lingering.begin(), lingering.end(),
                                          [](const Lingering& entry) { return entry.frames < 2; });
                std::move(done, lingering.end(), std::back_inserter(ended));
                lingering.erase(done, lingering.end());
            },
            Qt::DirectConnection);
        // Its textures go while the scene graph can still delete them.
        QObject::connect(
            window, &QQuickWindow::sceneGraphAboutToStop, window,
            [this, window] {
                std::vector<Lingering> ended;
                const std::lock_guard lock(m_mutex);
                // Nodes destroyed after this signal still call Release; the flag keeps their
                // textures from being stored with no frame left to end them.
                m_windows[window].stopping = true;
                std::swap(ended, m_windows[window].lingering);
            },
            Qt::DirectConnection);
        QObject::connect(
            window, &QQuickWindow::sceneGraphInitialized, window,
            [this, window] {
                const std::lock_guard lock(m_mutex);
                m_windows[window].stopping = false;
            },
            Qt::DirectConnection);
        // The pointer serves just as a key here. Erasing the record lets a later window at the
        // same address be watched afresh.
        QObject::connect(window, &QObject::destroyed, [this, window] {
            std::vector<Lingering> ended;
            const std::lock_guard lock(m_mutex);
            std::swap(ended, m_windows[window].lingering);
            m_windows.erase(window);
        });
    }

    std::mutex m_mutex;
    // Weak, so that the nodes and the lingering entries alone decide how long textures live.
    std::map<std::pair<const QQuickWindow*, QString>, std::weak_ptr<const Textures>> m_textures;
    std::map<const QQuickWindow*, Window> m_windows;
};

/// A quad for each layer, in order, holding a share of their textures.
class BackdropNode : public QSGNode
{
public:
    BackdropNode(QQuickWindow* window, std::shared_ptr<const Textures> shared, QString drawing, QSizeF room)
        : drawing(std::move(drawing)), room(room), m_window(window), m_textures(std::move(shared))
    {
        for (const auto& layer : m_textures->layers) {
            auto* quad = window->createImageNode();
            // The quad does not own its texture; the share in `m_textures` keeps it alive.
            quad->setTexture(layer.texture.get());
            quad->setFiltering(QSGTexture::Linear);
            quad->setSourceRect(QRectF(QPointF(), layer.source));
            appendChildNode(quad);
            m_quads.push_back(quad);
        }
    }

    ~BackdropNode() override
    {
        // The quads go before the share is released, so none is left pointing at a deleted
        // texture.
        for (auto* quad : m_quads) {
            removeChildNode(quad);
            delete quad;
        }
        SharedTextures::Get().Release(m_window, std::move(m_textures));
    }

    // Scales from the room's device pixels to the item's units: with a room 800 wide shown 400
    // wide, a layer at 100 of width 200 goes to 50 with width 100.
    void SetRect(const QRectF& rect)
    {
        // A layer lies on whole pixels of the room, and its texels but a smooth one's map one to one to them.
        const qreal x = rect.width() / room.width();
        const qreal y = rect.height() / room.height();
        for (size_t i = 0; i < m_quads.size(); ++i) {
            const QRectF& layer = m_textures->layers[i].rect;
            m_quads[i]->setRect(QRectF(rect.x() + layer.x() * x, rect.y() + layer.y() * y, layer.width() * x,
                                       layer.height() * y));
        }
    }

    const QString drawing;
    const QSizeF room;

private:
    const QQuickWindow* m_window;
    std::shared_ptr<const Textures> m_textures;
    std::vector<QSGImageNode*> m_quads;
};

/// Small layers go into the scene graph's atlas, which the first screen has already.
Textures Upload(QQuickWindow* window, std::vector<PictureLayers::Layer> layers)
{
    Textures textures;
    for (auto& layer : layers) {
        // The image is moved out of the layer, so the list does not hold its pixels while the
        // following layers are uploaded.
        std::unique_ptr<QSGTexture> texture(
            window->createTextureFromImage(std::exchange(layer.image, {}), QQuickWindow::TextureCanUseAtlas));
        textures.layers.push_back({std::move(texture), layer.rect, layer.source});
    }
    return textures;
}

} // namespace

/// One picture at one size. Whichever thread comes first draws it; the other waits for it to be done.
struct VectorBackdrop::Drawing {
    Drawing(QString file, QSizeF room, bool stretched)
        : file(std::move(file)), room(room), stretched(stretched),
          name(QString("%1 at %2x%3%4")
                   .arg(this->file)
                   .arg(room.width(), 0, 'g', 12)
                   .arg(room.height(), 0, 'g', 12)
                   .arg(stretched ? " stretched" : ""))
    {
    }

    const QString file;
    const QSizeF room; ///< In device pixels.
    const bool stretched;
    // Identifies the drawing by all that affects its pixels: a 400 by 300 item at ratio 2 gives
    // "... at 800x600". Declared after `file`, which its initialiser reads.
    const QString name;

    std::vector<PictureLayers::Layer> Take()
    {
        // Waits if the pool is in the middle of drawing. The layers are handed over once; a second
        // call would return none.
        DrawAhead();
        return std::exchange(m_layers, {});
    }

    void DrawAhead()
    {
        std::call_once(m_once, [this] { m_layers = PictureLayers::Draw(file, room, stretched); });
    }

private:
    std::once_flag m_once;
    std::vector<PictureLayers::Layer> m_layers;
};

VectorBackdrop::VectorBackdrop(QQuickItem* parent) : QQuickItem(parent)
{
    // Without this flag the scene graph would not call updatePaintNode.
    setFlag(ItemHasContents);
}

VectorBackdrop::~VectorBackdrop() = default;

template <class T>
void VectorBackdrop::Change(T& field, const T& value, void (VectorBackdrop::*changed)())
{
    // A pixel ratio that differs by mere rounding must not cause a new drawing.
    if constexpr (std::is_floating_point_v<T>) {
        if (qFuzzyCompare(value, field))
            return;
    } else if (value == field) {
        return;
    }
    // Stored before the signal, so that handlers and Prepare see the new value.
    field = value;
    emit(this->*changed)();
    Prepare();
    // Needed even when Prepare starts nothing, as when the source was cleared or the textures
    // exist already.
    update();
}

void VectorBackdrop::SetSource(const QUrl& source)
{
    Change(m_source, source, &VectorBackdrop::sourceChanged);
}

void VectorBackdrop::SetPixelRatio(qreal ratio)
{
    Change(m_pixelRatio, ratio, &VectorBackdrop::pixelRatioChanged);
}

void VectorBackdrop::SetFillMode(FillMode mode)
{
    Change(m_fillMode, mode, &VectorBackdrop::fillModeChanged);
}

std::shared_ptr<VectorBackdrop::Drawing> VectorBackdrop::Wanted() const
{
    const QString file = QQmlFile::urlToLocalFileOrQrc(m_source);
    // A URL that is neither a local file nor a resource gives an empty path, and so no drawing.
    if (file.isEmpty() || size().isEmpty() || !isVisible())
        return {};
    // Cheap to create just for its name: nothing is drawn until DrawAhead or Take.
    return std::make_shared<Drawing>(file, size() * m_pixelRatio, m_fillMode == Stretch);
}

void VectorBackdrop::Prepare()
{
    const auto wanted = Wanted();
    // Waiting for completion avoids drawings for half-set properties.
    if (!wanted || !window() || !isComponentComplete() || (m_pending && m_pending->name == wanted->name) ||
        wanted->name == m_failed || SharedTextures::Get().Find(window(), wanted->name))
        return;
    // The member is now the lasting owner; replacing it lets the earlier drawing expire unless its
    // task has begun.
    m_pending = wanted;
    // A size that another has replaced before its turn came, as while a window is being resized, is not
    // drawn.
    QThreadPool::globalInstance()->start([next = std::weak_ptr(wanted)] {
        if (const auto drawing = next.lock())
            drawing->DrawAhead();
    });
    update();
}

void VectorBackdrop::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move leaves the pixels as they are.
    if (newGeometry.size() != oldGeometry.size())
        Prepare();
}

void VectorBackdrop::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // While hidden or without a window nothing is prepared, so both changes call for another try.
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        Prepare();
}

// The GUI thread is blocked during this call, so the members can be used without a lock.
QSGNode* VectorBackdrop::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<BackdropNode*>(old);
    const auto wanted = Wanted();
    // A hidden item wants no drawing but keeps its node. A node for another drawing goes first,
    // and its textures linger for reuse.
    if (m_source.isEmpty() || size().isEmpty() || (wanted && node && node->drawing != wanted->name))
        delete std::exchange(node, nullptr);
    if (wanted && !node && wanted->name != m_failed) {
        auto textures = SharedTextures::Get().Find(window(), wanted->name);
        if (!textures) {
            // Joins the pool's drawing if it is the right one; otherwise the picture is drawn here
            // and the frame waits for it.
            const auto drawing = m_pending && m_pending->name == wanted->name ? m_pending : wanted;
            if (auto layers = drawing->Take(); !layers.empty())
                textures =
                    SharedTextures::Get().Add(window(), wanted->name, Upload(window(), std::move(layers)));
            else
                m_failed = wanted->name;
        }
        // Its layers are taken or no longer wanted; a task still queued for it will find it gone.
        m_pending = nullptr;
        if (textures)
            node = new BackdropNode(window(), std::move(textures), wanted->name, wanted->room);
    }
    if (node)
        node->SetRect(boundingRect());
    return node;
}

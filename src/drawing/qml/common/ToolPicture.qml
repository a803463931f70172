import QtQuick
import Pavira.Ui

// A tool, drawn in the colour that it would put. Those that are held have their tip at the lower left.
Picture {
    id: tool

    property string name
    property real size: 64
    property color color: Theme.red
    // The bands of "rainbow".
    property var colors: [color]
    readonly property color dark: Qt.darker(color, 1.25)
    // White paint needs an edge to be seen.
    readonly property string paint: `fill="${color}" stroke="${color.hslLightness > 0.9 ? Theme.inkSoft : color}"`

    function band(index: int): string {
        const radius = 27 - 5.5 * index;
        const key = Math.round(index * (colors.length - 1) / 3);
        return `<path d="M${32 - radius} 46a${radius} ${radius} 0 0 1 ${2 * radius} 0" fill="none"
                      stroke="${colors[key]}" stroke-width="6" stroke-linecap="round"/>`;
    }

    readonly property var drawings: ({
        "pencil": `<g transform="rotate(45 32 32)">
            <path d="M24 2a6 6 0 0 1 6-6h4a6 6 0 0 1 6 6v4H24z" fill="#FF8FB8"/>
            <path d="M24 50l8 20 8-20z" fill="#F8D2A6"/><path d="M29 62.5 32 70l3-7.500z" ${paint}/>
            <rect x="24" y="10" width="16" height="40" ${paint}/><rect x="35" y="10" width="5" height="40" fill="${dark}"/>
            <rect x="23.5" y="5" width="17" height="6" fill="#C9C5DA"/></g>`,
        "brush": `<g transform="rotate(45 32 32)">
            <path d="M28 -4a4 4 0 0 1 8 0l2 38H26z" fill="#C98A4B"/><path d="M33 -7q3 1 3 3l2 38h-4z" fill="#A96C33"/>
            <path d="M25 42c-9 12 1 19 7 29 6-10 16-17 7-29z" ${paint}/>
            <rect x="24" y="32" width="16" height="11" rx="2" fill="#C9C5DA"/></g>`,
        "drips": `<path d="M13 8h38a9 9 0 0 1 6 15v12a4.5 4.5 0 0 1-9 0v-4a3.5 3.5 0 0 0-7 0v21a6 6 0 0 1-12 0V33
            a3.5 3.5 0 0 0-7 0v8a5 5 0 0 1-10 0V26A9 9 0 0 1 13 8z" ${paint}/><circle cx="17" cy="55" r="4" ${paint}/>
            <path d="M14 15h14" stroke="#FFF" stroke-opacity=".6" stroke-width="4" stroke-linecap="round"/>`,
        "rainbow": band(0) + band(1) + band(2) + band(3),
        "fill": `<g transform="rotate(-40 38 30)">
            <path d="M22 16h34l-3 32q-14 7-28 0z" fill="#B7B2CE"/><path d="M46 18h10l-3 32q-4 0-8 1z" fill="#9A94B8"/>
            <path d="M23.2 28q16 7 31.6 0l-1 11q-15 7-29.6 0z" ${paint}/>
            <ellipse cx="39" cy="16" rx="18" ry="7" fill="#DDD9EC"/><ellipse cx="39" cy="16.5" rx="14" ry="4.5" ${paint}/></g>
            <path d="M20 25C8 28 7 36 7 44a4 4 0 0 0 8 0c0-7 2-11 9-15z" ${paint}/><circle cx="9" cy="56" r="4.5" ${paint}/>`
    })

    width: size
    height: size
    source: drawings[name] ? "data:image/svg+xml," + encodeURIComponent(
        `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">${drawings[name]}</svg>`) : ""
}
